#pragma once
// What the Write window and the Read window share and call in each other.
// Neither window includes the other: each reads and writes the values here
// and installs, when it loads, the operations the other calls.
//
// Owners: ReaderCoupling.ReaderState belongs to the Read window (SetReader
// sets Open, CloseReader Closed); the Write window sets Opening just before
// it asks for SetReader. ReaderLibrary belongs to the Write window (its
// library clicks); CloseReader sets it back to None. HintTicks is used by
// whichever of the two windows is active (they never are together). DialogueListMap is written
// only by FillDialogueListMap (core/dialogue_library), which the Read window's
// index and the Library Options window's Clean call.
// ReaderMarks belongs to the Read window, which also drops a Dialogue mark
// past the listed Dialogues when the Library Options window's Clean asks it
// (ForgetLostDialogueMark); the Write window sets a library's open request
// as its library click opens it; the settings procedures read and write the
// values to the state file "exe/Read.ini".
#include "core/dialogue_library/dialogue_library.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace kvr {

// An operation of one window that another part of the program calls. The
// window that provides it installs it when it loads (assigning a callable);
// calling it while none is installed does nothing.
class WindowHook {
public:
    WindowHook() = default;
    WindowHook(std::nullptr_t) {}
    // clang-format off
    template <typename F>
        requires std::invocable<F&> && (!std::same_as<std::remove_cvref_t<F>, WindowHook>)
    WindowHook(F handler) : handler_(std::move(handler))
    {
    }
    // clang-format on

    void operator()() const
    {
        if (handler_)
            handler_();
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    std::function<void()> handler_;
};

// The Read window's states.
enum class Reader {
    Closed,   // loaded and hidden
    Opening,  // the Write window has asked for SetReader
    Open,
};

// The four libraries (ReaderLibrary, the Read window's library shown). Their
// numbers are the slots of LibWindowMode in the settings file.
enum class LibraryId {
    None = 0,
    Dialogue = 1,
    Information = 2,
    Knowledge = 3,
    AdvancedKnowledge = 4,
};
// How many libraries there are: they run from 1 to this number.
constexpr int LibraryCount = 4;
static_assert(static_cast<int>(LibraryId::AdvancedKnowledge) == LibraryCount);
// The library's slot in Settings.LibWindowMode.
constexpr std::size_t SlotOf(LibraryId library)
{
    return static_cast<std::size_t>(library);
}

// A library's open request in ReaderMarks, held in the state file as its
// number.
enum class OpenRequest : std::int16_t {
    None = 0,
    AtMark = 1,     // open at the marked position
    Requested = 2,  // asked for by the Write window
};

// HintTicks at this value: the next tick of a hover timer gives the window's
// instruction back and stops the timer.
constexpr std::int16_t HintTicksDone = 7;

struct ReaderCouplingState {
    Reader ReaderState = Reader::Closed;
    // The library the Write window asked the Read window to open; None while
    // the Read window is closed.
    LibraryId ReaderLibrary = LibraryId::None;
    // The hover-help tick counter, 0 to 7, of both windows.
    std::int16_t HintTicks = 0;
    // Slot k (1..DialogueCount) holds the rank shown at position k of the
    // Read window's Index box, latest first.
    std::array<std::int16_t, MaxDialogueRanks + 1> DialogueListMap{};  // slot 0 unused

    // Installed by the program's main function: loads the Read window,
    // hidden (the Write window runs it while it loads). None installed: the
    // program has no Read window, and the library panels open nothing.
    WindowHook LoadReader;
    // Installed by the Read window: opens the library asked for and shows the
    // window.
    WindowHook SetReader;
    // Installed by the Read window, run by the Write window when it is
    // restored while the Read window is open: writes its state file, hides
    // it and gives the Write window back its library panels, once no
    // message box is up.
    WindowHook CloseReader;
    // Installed by the Read window: a request to unload it. It stays loaded
    // and hidden and runs CloseReader instead.
    WindowHook RequestReaderUnload;
    // Installed by the Read window: its state file forgets a Dialogue mark
    // that lies past the last Dialogue of the latest listing (the Library
    // Options' Clean runs it once the library is emptied).
    WindowHook ForgetLostDialogueMark;
    // Installed by the Write window: rebuilds its Dialogue box from the
    // current Dialogue Library listing.
    WindowHook GenLibStatus;
    // Installed by the Write window, run by CloseReader once the Read window
    // is hidden and ReaderState is Closed: raises the library panels Help,
    // Know and Retrieve and restores the Write window when it is minimised.
    WindowHook ReturnFromReader;
};
extern ReaderCouplingState ReaderCoupling;

// The Read window's open requests and marked Index box positions (0-based,
// -1 none), by library, as its state file holds them.
struct ReaderMarksState {
    OpenRequest HelpOpen = OpenRequest::None;
    std::int16_t HelpMark = 0;
    OpenRequest DialogueOpen = OpenRequest::None;
    std::int16_t DialogueMark = 0;
    OpenRequest KnowOpen = OpenRequest::None;
    std::int16_t KnowMark = 0;
    OpenRequest AknowOpen = OpenRequest::None;
    std::int16_t AknowMark = 0;
};
extern ReaderMarksState ReaderMarks;

// A library's open request and mark in ReaderMarks.
struct LibraryRequest {
    OpenRequest& Open;
    std::int16_t& Mark;
};
// The request and mark of the Information, Knowledge or Advanced Knowledge
// Library; of the Dialogue Library for any other.
LibraryRequest RequestOf(LibraryId library);

}  // namespace kvr
