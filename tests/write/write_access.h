#pragma once
// The Write window's one test accessor: its state, and its controls by name
// for what a user sees but the driver cannot read (bevels, colours, fonts,
// places) or does not do (placing the caret, a timer's tick). Tests drive
// the window and read what it shows through WindowDriver first.
#include "write/write_window.h"

#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kvr {

struct WriteWindowTestAccess {
    static WriteWindowState& State(WriteWindow& w) { return w.s; }

    static Panel3D& Panel(WriteWindow& w, std::string_view name)
    {
        for (Panel3D* p :
             {&w.Panel1, &w.cmdConverse, &w.cmdSuppose, &w.cmdNotate, &w.cmdRetrieve, &w.cmdKnow, &w.cmdHelp, &w.lblRem,
              &w.lblRemS, &w.cmdClear, &w.cmdRemove, &w.cmdSave, &w.cmdDisplay, &w.cmdPrint, &w.cmdNew, &w.txtNote})
            if (p->Widget()->objectName().toStdString() == name)
                return *p;
        throw std::invalid_argument("no panel " + std::string(name));
    }

    static TextBox& Box(WriteWindow& w, std::string_view name)
    {
        for (TextBox* b : {&w.txtMirror, &w.txtResponse, &w.txtSaved, &w.txtAnalyze})
            if (b->Widget()->objectName().toStdString() == name)
                return *b;
        throw std::invalid_argument("no text box " + std::string(name));
    }

    // The timer of the Instruction box's hover help.
    static FormTimer& HoverTimer(WriteWindow& w) { return w.Tn; }
};

}  // namespace kvr
