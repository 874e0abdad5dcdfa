#pragma once
// The response engine proper: the tables of the system file, message
// generation from the matrix file, phrase look-up and composition.
//
// The system file "exe/Kvr41.sys" is read once by LoadSystem; after that its
// tables are read-only. Every message is generated from the matrix file
// "exe/Kvr41.mtx" (read again at every look-up) through the scratch
// file "exe/z_seq.tmp", and composed from the phrase banks.
#include "engine/message_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

struct BankPreload;
class ValueReader;

// Item numbers one matrix cell may hold.
constexpr int MaxCellItems = 250;
// Columns of a matrix row.
constexpr int MatrixColumns = 6;

// One instance, Engine. Owner: the engine: LoadSystem fills the tables of
// the system file, FindMatrix the current matrix, GenMessage and ComposeMsg
// the rest.
struct EngineState {
    // The system file. Every list keeps the file's numbering: slot 0 unused
    // where the file starts at 1.
    std::int16_t NumElements = 0;
    std::int16_t MaxOptions = 0;
    std::int16_t NumMessages = 0;
    std::int16_t NumSections = 0;
    std::int16_t SeqExtra = 0;
    std::int16_t MaxSections = 0;
    std::int16_t NumBreakElems = 0;
    std::int16_t NumJoinElems = 0;
    std::int16_t SysBlocks = 0;
    std::vector<std::int32_t> MsgCombos;    // 0..NumMessages
    std::vector<std::int32_t> SecCombos;    // 0..NumSections
    std::vector<std::int16_t> BreakList;    // 0..NumBreakElems
    std::vector<std::int16_t> JoinList;     // 0..NumJoinElems
    std::vector<std::int16_t> OptionCount;  // 0..NumElements
    std::vector<std::int16_t> BlockOf;      // 0..NumElements
    // The phrase index of each element's option columns 0..OptionCount(e),
    // with the block the file names for it: one run per element, in element
    // order, only the slots the file fills. Read it through PhraseIndexOf.
    struct PhraseSlot {
        std::int16_t Block = 0;
        std::int16_t Phrase = 0;
        bool operator==(const PhraseSlot&) const = default;
    };
    std::vector<PhraseSlot> PhraseIndex;
    std::vector<std::int32_t> PhraseRun;  // 0..NumElements + 1: where each element's run begins
    // The error that stopped the reading of the system file; 0 when none did.
    std::int16_t EngineErr = 0;

    // The current matrix: the record the matrix file was last read at.
    std::int16_t NumItems = 0;
    std::int16_t NumRows = 0;
    std::vector<std::int16_t> CellCount;   // (row 0..NumRows, column 0..6)
    std::vector<std::int16_t> MatrixCell;  // (row, column, position 0..250)
    std::vector<std::string> ItemText;     // 0..NumItems
    std::vector<std::int16_t> ItemWeight;  // 0..NumItems

    // Generation.
    std::string SeqText;
    std::vector<std::int16_t> SeqList;  // 0..SeqCount
    std::int16_t SeqCount = 0;
    std::int32_t ComboCount = 0;
    // The last generated message, kept until the next generation.
    std::vector<std::int16_t> SeqElem;  // 0..SeqLen
    std::vector<std::int16_t> SeqCol;   // 0..SeqLen
    std::int16_t SeqLen = 0;

    // Composition.
    std::string CurPhrase;
    std::string ComposedText;
};
extern EngineState Engine;

// PhraseIndex(b, e, j); 0 (the empty phrase) for a slot outside the table.
int PhraseIndexOf(int block, int element, int column);
// CellCount(r, c) and MatrixCell(r, c, p) of the current matrix; 0 outside.
int CellCountOf(int row, int column);
int MatrixCellOf(int row, int column, int position);

// Reads the system file into the tables; on failure records the error
// number in EngineErr and returns.
void ReadSysFile();
// Reads the system file and loads the fourteen phrase banks: those
// `preload` built beside the start when the main program hands one,
// otherwise built here. On any failure shows one box titled
// "Error LoadSystem" and ends the program.
void LoadSystem(BankPreload* preload = nullptr);

// The two kinds of matrix in the matrix file: the Message matrices first,
// one per message type, then the Section matrices.
enum class MatrixKind {
    Message,
    Section,
};

// Makes Message matrix n or Section matrix n the current matrix; a number
// that names no matrix of its kind takes the last record (the last Section
// matrix). Raises the reading errors, 1002 for a malformed record and 1004
// for an item numbered out of turn.
void FindMatrix(MatrixKind kind, int n);
// Reads the next record of the open matrix file into the current matrix.
void ReadMatrix(ValueReader& file);
// Sets SeqText to the n-th combination of the current matrix (empty when
// there is none).
void GenMatrixSeq(std::int32_t n);
// Parses SeqText into SeqList and SeqCount through the scratch file.
void LoadSeq();
// Generates a message of type Mtype into SeqElem, SeqCol and SeqLen, drawing
// with the seeds of the seed list as GenSeedList last built it. Raises the
// matrix file's errors, and 1002 for a section or element number outside the
// tables; the last message then stays as it was.
void GenMessage(MessageType Mtype);

// Looks the phrase of element e in option column col up into CurPhrase.
void Rcmp(int e, int col);
// Composes the last generated message into ComposedText; raises 9 when no
// message has been generated yet.
void ComposeMsg();

}  // namespace kvr
