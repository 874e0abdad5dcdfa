#include "banks/banks.h"
#include "engine/engine.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"

namespace kvr {
namespace {

bool InList(const std::vector<std::int16_t>& list, int used, int element)
{
    for (int i = 1; i <= used && i < static_cast<int>(list.size()); ++i)
        if (list[i] == element)
            return true;
    return false;
}

}  // namespace

void Rcmp(int e, int col)
{
    EngineState& t = Engine;
    int block = e >= 0 && e < static_cast<int>(t.BlockOf.size()) ? t.BlockOf[e] : 0;
    if (block >= 1 && block <= MaxDataBlocks) {
        const std::vector<std::string>& bank = *BankOfBlock(block);
        int i = PhraseIndexOf(block, e, col);
        t.CurPhrase = i >= 0 && i < static_cast<int>(bank.size()) ? bank[i] : std::string();
        return;
    }
    // The previous phrase stands again for this element.
    MsgBox("Error in Sub Rcmp configuration. Must be put into comformity for the correct number of SysBlocks.",
           Mb::OkCancel, "Coding error in Rcmp, Engine21");
}

// Phrases are joined without separators: each brings its own leading blank.
// A phrase keeps its capital at the start, when it is a break element, and
// after a break element other than the first of the break list; any other
// phrase is lower-cased at its first letter, and after a join element the
// next lower-cased phrase also loses its leading blanks.
void ComposeMsg()
{
    EngineState& t = Engine;
    // Composing before any message was generated has nothing to read.
    if (t.SeqLen < 1 || static_cast<int>(t.SeqElem.size()) <= t.SeqLen || static_cast<int>(t.SeqCol.size()) <= t.SeqLen)
        Raise(Err::SubscriptOutOfRange);
    bool joinPending = false;
    Rcmp(t.SeqElem[1], t.SeqCol[1]);
    std::string text = "\t" + t.CurPhrase;
    for (int k = 2; k <= t.SeqLen; ++k) {
        int e = t.SeqElem[k];
        int p = t.SeqElem[k - 1];
        Rcmp(e, t.SeqCol[k]);
        if (InList(t.JoinList, t.NumJoinElems, p))
            joinPending = true;
        bool keep = InList(t.BreakList, t.NumBreakElems, e) ||
                    (InList(t.BreakList, t.NumBreakElems, p) && p != t.BreakList[1]);
        if (!keep) {
            std::string& phrase = t.CurPhrase;
            if (phrase.size() >= 2)
                phrase[1] = LowerCaseChar(phrase[1]);
            if (joinPending) {
                phrase.erase(0, phrase.find_first_not_of(' '));
                joinPending = false;
            }
        }
        text += t.CurPhrase;
    }
    t.ComposedText = text;
}

}  // namespace kvr
