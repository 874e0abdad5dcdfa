/*
 * Maps the numbered errors to their standard descriptions and turns any exception back into a
 * number. KvrError carries an Err and takes the standard description when given none. Raise throws
 * a KvrError, and ErrorCode recovers a code from any std::exception by testing its dynamic type.
 */
#include "platform/base/errors.h"

#include <new>

namespace kvr {

std::string ErrorDescription(Err code)
{
    switch (code) {
    case Err::InvalidCall: return "Invalid procedure call or argument";
    case Err::Overflow: return "Overflow";
    case Err::OutOfMemory: return "Out of memory";
    case Err::SubscriptOutOfRange: return "Subscript out of range";
    case Err::TypeMismatch: return "Type mismatch";
    case Err::FileNotFound: return "File not found";
    case Err::DeviceIO: return "Device I/O error";
    case Err::FileAlreadyExists: return "File already exists";
    case Err::DiskFull: return "Disk full";
    case Err::DeviceUnavailable: return "Device unavailable";
    case Err::DiskNotReady: return "Disk not ready";
    case Err::InvalidPropertyValue: return "Invalid property value";
    case Err::PrinterError: return "Printer error";
    case Err::InputPastEnd: return "Input past end of file";
    case Err::PermissionDenied: return "Permission denied";
    case Err::PathFileAccess: return "Path/File access error";
    case Err::PathNotFound: return "Path not found";
    // Codes without a case here, such as UndefinedProcedure and the program's own numbers from
    // 1001, share this generic text.
    default: return "Application-defined or object-defined error";
    }
}

std::string ErrorText(Err code)
{
    // PathNotFound, for example, gives "error 76: Path not found".
    return "error " + std::to_string(ErrNumber(code)) + ": " + ErrorDescription(code);
}

KvrError::KvrError(Err code, const std::string& description)
    : std::runtime_error(description.empty() ? ErrorDescription(code) : description), code_(code)
{
}

Err ErrorCode(const std::exception& e)
{
    // KvrError is tested first: it derives from std::runtime_error and carries its own code.
    if (auto* k = dynamic_cast<const KvrError*>(&e))
        return k->Code();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return Err::OutOfMemory;
    if (dynamic_cast<const std::out_of_range*>(&e))
        return Err::SubscriptOutOfRange;
    // Any other exception, including a std::runtime_error that is no KvrError, reports InvalidCall
    // (5).
    return Err::InvalidCall;
}

int ErrorNumber(const std::exception& e)
{
    return ErrNumber(ErrorCode(e));
}

void Raise(Err code, const std::string& description)
{
    throw KvrError(code, description);
}

}  // namespace kvr
