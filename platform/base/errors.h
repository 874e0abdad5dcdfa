#pragma once
// Run-time errors carry the numbers the program reports in its message boxes.
#include <stdexcept>
#include <string>

namespace kvr {

// The numbered errors. Their numbers are shown to the user ("Error 75 ...").
enum class Err : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    UndefinedProcedure = 35,  // reported at start-up as a system conflict
    TypeMismatch = 13,
    FileNotFound = 53,
    InputPastEnd = 62,
    PathFileAccess = 75,
    PathNotFound = 76,
    PermissionDenied = 70,
    DeviceIO = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    DeviceUnavailable = 68,
    DiskNotReady = 71,
    InvalidPropertyValue = 380,
    PrinterError = 482,
    // The program's own numbers for data that does not conform.
    LibraryIncomplete = 1001,
    MatrixEnd = 1002,
    MatrixItem = 1004,
    Resume = 1010,
};

// The number an error is shown with.
constexpr int ErrNumber(Err code)
{
    return static_cast<int>(code);
}

class KvrError : public std::runtime_error {
public:
    explicit KvrError(Err code, const std::string& description = {});
    Err Code() const { return code_; }
    int Number() const { return ErrNumber(code_); }

private:
    Err code_;
};

[[noreturn]] void Raise(Err code, const std::string& description = {});

// The standard description of a numbered error ("File not found" for 53).
std::string ErrorDescription(Err code);
// The error as a box names it in a sentence: "error 70: Permission denied".
std::string ErrorText(Err code);

// The error a handler reports for any exception: a KvrError's own,
// OutOfMemory for exhausted memory, SubscriptOutOfRange for an index out of
// range, InvalidCall for anything else.
Err ErrorCode(const std::exception& e);
// Its number, as the handler shows it.
int ErrorNumber(const std::exception& e);

}  // namespace kvr
