#pragma once
// The message types (Mtype): what kind of response a message is composed as.
// Each type has its own Message matrix in the matrix file, the n-th record
// for type n, and the system file counts one per type.
#include <cstdint>

namespace kvr {

enum class MessageType : std::int16_t {
    // Direct Responses, one per question word, and to a statement.
    YesNo = 1,
    Who = 2,
    What = 3,  // what or which
    When = 4,
    Where = 5,
    Why = 6,
    How = 7,
    Statement = 8,
    // The answers to a supposition: following the user's idea, or in
    // general instead of the idea frame.
    FollowsIdea = 9,
    GeneralSupposition = 10,
    // Indirect Responses.
    IndirectYesNo = 11,
    IndirectQuestionWord = 12,
    IndirectStatement = 13,
    IndirectSupposition = 14,
    // The saying shown at every new Dialogue, and the Ismerel's remark on
    // the conversation.
    Inspiration = 15,
    Interjection = 16,
};

// How many message types there are: they run from 1 to this number, the
// last one's.
constexpr int MessageTypeCount = 16;
static_assert(static_cast<int>(MessageType::Interjection) == MessageTypeCount);

// A message type's number, which is also its Message matrix's.
constexpr int MessageNumber(MessageType type)
{
    return static_cast<int>(type);
}

// The message type numbered n, 1 to MessageTypeCount.
constexpr MessageType MessageTypeOf(int n)
{
    return static_cast<MessageType>(n);
}

}  // namespace kvr
