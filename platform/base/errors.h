#pragma once
// Run-time errors carry the numbers the program reports in its message boxes.
#include <stdexcept>
#include <string>

namespace kvr {

namespace Err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int UndefinedProcedure = 35;  // reported at start-up as a system conflict
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int InputPastEnd = 62;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int PermissionDenied = 70;
constexpr int DeviceIO = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int DeviceUnavailable = 68;
constexpr int DiskNotReady = 71;
constexpr int InvalidPropertyValue = 380;
constexpr int PrinterError = 482;
// The program's own numbers for data that does not conform.
constexpr int LibraryIncomplete = 1001;
constexpr int MatrixEnd = 1002;
constexpr int MatrixItem = 1004;
constexpr int Resume = 1010;
}  // namespace Err

class KvrError : public std::runtime_error {
public:
    explicit KvrError(int number, const std::string& description = {});
    int Number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void Raise(int number, const std::string& description = {});

// The standard description of a numbered error ("File not found" for 53).
std::string ErrorDescription(int number);

// The number a handler reports for any exception: a KvrError's own, 7 for
// exhausted memory, 9 for an index out of range, 5 for anything else.
int ErrorNumber(const std::exception& e);

}  // namespace kvr
