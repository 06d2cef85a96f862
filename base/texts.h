// base/texts.h: the program's own texts, the error report and the two settings that every
// module shares. Every text is a NUL-terminated string of code page 932 bytes; the source of
// the texts is UTF-8 (texts.cpp.in) and the build converts it.
#pragma once
#include <cstdint>

extern const char* program_name;         // begins every error report; set to "vexal" at start-up
extern int16_t auto_substitution_count;  // passes of substitution an expansion applies; "n:" sets it

extern const char BANNER[];     // "Tarvix Version 0.17" and a newline, for standard error
extern const char HELP_TEXT[];  // sixteen lines; written as a format, so its "%%" shows as "%"

// Error messages, each passed to report_error.
extern const char MSG_BAD_COMMAND[];          // unknown command letter
extern const char MSG_NAME_TOO_LONG[];        // a variable name of more than 31 characters
extern const char MSG_TOO_MANY_VARIABLES[];   // a new name while all 255 slots are in use
extern const char MSG_BAD_NUMBER[];           // a number is expected and no digit follows
extern const char MSG_BAD_END[];              // an expression followed by an unexpected character
extern const char MSG_NO_CLOSE_PAREN[];       // a parenthesised group without its ")"
extern const char MSG_NO_FACTOR[];            // no factor where one is required
extern const char MSG_OUT_OF_MEMORY[];        // memory exhausted; the program ends with status 1
extern const char MSG_DIVISION_BY_ZERO[];     // division by the zero polynomial
extern const char MSG_TOO_MANY_FACTOR_VARS[]; // "i:" on a polynomial in three or more variables
extern const char MSG_NO_RANGE_DASH[];        // "e:" without a "-" between its two numbers
extern const char MSG_NESTING_TOO_DEEP[];     // parentheses nested deeper than the parser allows
extern const char MSG_UNREPRESENTABLE_CHARACTER[];  // a typed line holds a character that code
                                                    // page 932 cannot hold; the line is not used

// The formats of the "z:" lines.
extern const char LIMITS_FORMAT_VARIABLES[];     // "%u": the number of variable slots
extern const char LIMITS_FORMAT_NAME_LENGTH[];   // "%u": the longest name
extern const char LIMITS_FORMAT_FACTORS[];       // "%u": the size of the factor list
extern const char LIMITS_FORMAT_SUBSTITUTIONS[]; // "%u": auto_substitution_count as unsigned 16-bit

// Writes "<program_name>: Error <message>\n" on standard output and returns; nothing else changes.
void report_error(const char* message);
// Called, when set, after each report with the out_position of its line's first byte and of the
// byte after its line feed: a front end that shows the reports apart from the other output.
extern void (*report_listener)(uint64_t begin, uint64_t end);

// Writes the help text on standard output (the "h:" command, and a command-line argument).
void help_command();
