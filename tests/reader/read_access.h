#pragma once
// The Read window's one test accessor: its state, and its controls by name
// for what a user sees but the driver cannot read (bevels, colours, fonts,
// places) or does not do (a timer's tick). Tests drive the window and read
// what it shows through WindowDriver first.
#include "reader/read_window.h"

#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kvr {

struct ReadWindowTestAccess {
    static ReadWindowState& State(ReadWindow& r) { return r.s; }

    static Panel3D& Panel(ReadWindow& r, std::string_view name)
    {
        for (Panel3D* p : {&r.Panel1, &r.cmdPrint, &r.cmdFile, &r.cmdSearch, &r.cmdExitM, &r.cmdWindow, &r.cmdPrior,
                           &r.cmdSelect, &r.cmdNext, &r.cmdDelete, &r.txtNote})
            if (p->Widget()->objectName().toStdString() == name)
                return *p;
        throw std::invalid_argument("no panel " + std::string(name));
    }

    static TextBox& Box(ReadWindow& r, std::string_view name)
    {
        for (TextBox* b : {&r.txtCursor, &r.txtSearch, &r.txtSpin})
            if (b->Widget()->objectName().toStdString() == name)
                return *b;
        throw std::invalid_argument("no text box " + std::string(name));
    }

    // The Index box.
    static ListBox& List(ReadWindow& r) { return r.List1; }

    // The timer of the Instruction box's hover help.
    static FormTimer& HoverTimer(ReadWindow& r) { return r.Tn; }
};

}  // namespace kvr
