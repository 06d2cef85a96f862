// The journal of a session: which statements it keeps, and what a new kernel beside it runs again
// (only when the kernel before it was killed in the middle of a cell).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "kernel/journal.h"

namespace {

TEST(Journal, KeepsDefinitionsClearAndTheSetting) {
    struct Case {
        const char* statement;
        bool kept;
    };
    const Case cases[] = {
        {"f=x+1", true},  {"F2=f^2", true}, {"c:", true},   {"C:", true},    {"n:3", true},
        {"N:", true},     {"x+1", false},   {"l:", false},  {"e:1-10", false}, {"i:x=1", false},
        {"2=x", false},   {"q:", false},    {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(journal_keeps(c.statement), c.kept) << c.statement;
}

std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/vexal-journal-test-XXXXXX";
        path = mkdtemp(name);
    }
    ~Folder() {
        std::remove((path + "/kernel-1.vexal-journal").c_str());
        rmdir(path.c_str());
    }
};

TEST(Journal, AKernelKilledInACellLeavesItsStatements) {
    Folder folder;
    const std::string connection = folder.path + "/kernel-1.json";
    EXPECT_EQ(journal_path(connection), folder.path + "/kernel-1.vexal-journal");
    {
        Journal j;
        EXPECT_EQ(journal_open(j, connection), "");
        journal_cell_begins(j);
        journal_add(j, "f=x+1");
        journal_add(j, "n:1");
        journal_add(j, "c:");  // only the setting before it stays
        journal_add(j, "g=y");
        journal_cell_ends(j);
        journal_cell_begins(j);
        journal_add(j, "h=g");
        // killed here: nothing more is written
    }
    Journal again;
    EXPECT_EQ(journal_open(again, connection), "n:1\ng=y\nh=g\n");
    // The new kernel's journal holds them too, for a kill in its own first cell.
    journal_cell_begins(again);
    Journal third;
    EXPECT_EQ(journal_open(third, connection), "n:1\ng=y\nh=g\n");
    // Killed between cells (a restart): nothing to run again.
    Journal fourth;
    EXPECT_EQ(journal_open(fourth, connection), "");
    journal_remove(fourth);
    EXPECT_EQ(read(journal_path(connection)), "");
    EXPECT_NE(access(journal_path(connection).c_str(), F_OK), 0);
    journal_remove(again);
    journal_remove(third);
}

}  // namespace
