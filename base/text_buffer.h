// base/text_buffer.h: a growing run of bytes whose room is counted against the memory budget
// (base/memory.h), for text whose size the input decides (the statement being assembled). A run
// that cannot have its room ends the program with "メモリ不足です.". A large run grows where it
// lies, its pages moved rather than copied, so that holding n bytes takes about n bytes of
// memory, never twice that while it grows.
#pragma once
#include <cstddef>

struct TextBuffer;
void text_buffer_grow(TextBuffer& t, size_t more);  // room for more bytes beyond length (and the NUL)
void text_buffer_release(TextBuffer& t);            // gives the room back; t is empty

struct TextBuffer {
    char*  bytes = nullptr;  // length bytes, then a NUL; nullptr while nothing was ever held
    size_t length = 0;
    size_t capacity = 0;     // the room bytes has, the NUL included; counted against the budget
    bool   mapped = false;   // bytes is a mapping of its own (large runs) rather than from malloc

    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { text_buffer_release(*this); }

    bool   empty() const { return length == 0; }
    size_t size() const { return length; }
    char*  data() { return bytes != nullptr ? bytes : empty_text(); }
    const char* data() const { return bytes != nullptr ? bytes : empty_text(); }
    const char* c_str() const { return data(); }
    void push_back(char c) {
        if (length + 1 >= capacity) text_buffer_grow(*this, 1);
        bytes[length++] = c;
        bytes[length] = '\0';
    }
    void append(const char* s, size_t n);
    void clear();  // empty; a large room is given back

    static char* empty_text();  // the text of a buffer that never held anything: ""
};
