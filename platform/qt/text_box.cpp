// The text box: a plain-text editor that counts CR LF as two characters and
// raises the old toolkit's key events.
#include "platform/base/caret_map.h"
#include "platform/base/cp1252.h"
#include "platform/qt/app.h"
#include "platform/qt/control_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace kvr {
namespace {

using namespace layer;

// The editor's text with every character as typed or set: the document's raw
// text, whose paragraph separators are the line breaks. (Qt's plain text
// would turn a no-break space into a space.)
QString EditorText(QString raw)
{
    return raw.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

// The editor's lines are the document's blocks. The document holds one
// character for each of the program's text (typed, set and pasted text is
// Windows-1252; a path named in a window's texts shows one a letter), so
// positions follow from the blocks without the text.
class DocumentLines : public EditorLines {
public:
    explicit DocumentLines(const QTextDocument* document) : document_(document) {}
    int Count() const override { return document_->blockCount(); }
    int Start(int line) const override { return document_->findBlockByNumber(line).position(); }
    int End() const override { return document_->characterCount() - 1; }

private:
    const QTextDocument* document_;
};

class TextBoxWidget : public EventWidget<QPlainTextEdit> {
public:
    TextBoxWidget(TextBox* box, QWidget* parent) : EventWidget<QPlainTextEdit>(box, parent), box_(box)
    {
        viewport()->setMouseTracking(true);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        viewport()->setAcceptDrops(false);
        setUndoRedoEnabled(false);  // an undo could restore what a handler refused
        setTabChangesFocus(false);
        // Input methods would type past the key events (and outside
        // Windows-1252): characters come as keys only.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        document()->setDocumentMargin(2);
        connect(document(), &QTextDocument::contentsChange, this, &TextBoxWidget::NoteChange);
        connect(document(), &QTextDocument::contentsChanged, this, &TextBoxWidget::LayOutChangedBlocks);
    }
    // The scroll bar counts lines. Qt lays out only the blocks it shows and
    // counts any other block as one line, so the bar would stand where the
    // text is not: every block is laid out whenever the width, the font or
    // the wrapping changes, and the blocks an edit touched after the edit.
    void LayOutEveryBlock()
    {
        auto* layout = static_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
        for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
            LayOut(layout, b);
    }
    // A long block keeps what its layout found. Qt otherwise drops it after
    // every layout and builds it again, item by item over the whole block,
    // for each caret or selection placed in it: a cost that grows with the
    // square of the block, seconds for a text of a million characters in
    // one paragraph.
    static void KeepLayoutOfLongBlock(const QTextBlock& b)
    {
        if (b.length() > kLongBlock)
            b.layout()->setCacheEnabled(true);
    }
    static void LayOut(QPlainTextDocumentLayout* layout, const QTextBlock& b)
    {
        KeepLayoutOfLongBlock(b);
        layout->ensureBlockLayout(b);
    }
    static constexpr int kLongBlock = 2000;

protected:
    bool TakesAllKeys() const override { return true; }
    void keyPressEvent(QKeyEvent* e) override
    {
        QPointer<QWidget> alive(this);
        KeyOutcome k = RaiseKeyEvents(*box_, e);
        e->accept();  // the key goes no further than this box
        if (!alive || k.Refused)
            return;
        if (k.KeyAscii != 0) {
            if (!box_->TypeCharacter(k.KeyAscii) && k.KeyCode != Key::None)
                QWidget::focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
            return;
        }
        // A key that types nothing: its own effect (caret, deletion, the
        // clipboard keys) unless KeyDown cancelled it.
        if (!k.HadChar && k.KeyCode != Key::None) {
            // Only a box that tells its changes compares its text.
            const std::string before = box_->Change ? box_->Text() : std::string();
            QPlainTextEdit::keyPressEvent(e);
            e->accept();
            if (box_->Change && box_->Text() != before)
                box_->Change();
        }
    }
    // Click is the left button's; the others have their own meaning.
    bool ClicksWith(Qt::MouseButton b) const override { return b == Qt::LeftButton; }
    // The middle button raises MouseDown and MouseUp only: the editor never
    // sees it, so it never pastes (the X11 primary selection included).
    bool OwnHandlingOf(Qt::MouseButton b) const override { return b != Qt::MiddleButton; }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (OwnHandlingOf(e->button()))
            EventWidget<QPlainTextEdit>::mouseDoubleClickEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override { e->ignore(); }
    // Copy and cut put the selection on the clipboard as plain text, every
    // character kept.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(EditorText(textCursor().selectedText()));
        return data;
    }
    void resizeEvent(QResizeEvent* e) override
    {
        EventWidget<QPlainTextEdit>::resizeEvent(e);
        LayOutEveryBlock();
    }
    void changeEvent(QEvent* e) override
    {
        EventWidget<QPlainTextEdit>::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            LayOutEveryBlock();
    }
    bool canInsertFromMimeData(const QMimeData* source) const override { return source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (isReadOnly() || !source->hasText())
            return;
        std::string utf8 = EditorText(source->text()).toStdString();
        std::string bytes = Utf8ToCp1252(utf8);
        if (Cp1252ToUtf8(bytes) != utf8)
            return;  // characters outside Windows-1252
        std::string lines = ToCrLfLines(ToEditorLines(bytes));
        if (!box_->MultiLine() && lines.find('\n') != std::string::npos)
            return;
        for (unsigned char c : lines)
            if (c < 0x20 && c != '\t' && c != '\r' && c != '\n')
                return;
        if (!box_->FitsMaxLength(lines) || (box_->Paste && !box_->Paste(lines)))
            return;
        textCursor().insertText(ToQt(ToEditorLines(lines)));
    }

private:
    // Qt's layout drops the lines of the blocks an edit touched (from the
    // edit's start over the characters removed and added); the document
    // tells the edit before the layout has seen it, and that the edit is
    // done after.
    void NoteChange(int from, int removed, int added)
    {
        const int to = from + removed + added;
        changedFrom_ = changed_ ? std::min(changedFrom_, from) : from;
        changedTo_ = changed_ ? std::max(changedTo_, to) : to;
        changed_ = true;
        // Before Qt lays the new blocks out.
        const QTextBlock last = document()->findBlock(from + added);
        for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
            KeepLayoutOfLongBlock(b);
            if (b == last)
                break;
        }
    }
    void LayOutChangedBlocks()
    {
        if (!changed_)
            return;
        changed_ = false;
        auto* layout = static_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
        QTextBlock last = document()->findBlock(changedTo_);
        if (!last.isValid())
            last = document()->lastBlock();
        for (QTextBlock b = document()->findBlock(changedFrom_); b.isValid(); b = b.next()) {
            LayOut(layout, b);
            if (b == last)
                break;
        }
    }

    TextBox* box_;
    bool changed_ = false;
    int changedFrom_ = 0, changedTo_ = 0;
};

QPlainTextEdit* Editor(QWidget* w)
{
    return static_cast<QPlainTextEdit*>(w);
}

}  // namespace

TextBox::TextBox(Control& parent, const std::string& name)
{
    auto* e = new TextBoxWidget(this, parent.Widget());
    Adopt(e, name);
    SetMultiLine(false);
}

void TextBox::SetMultiLine(bool multiLine)
{
    multiLine_ = multiLine;
    auto* e = Editor(widget_);
    e->setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    static_cast<TextBoxWidget*>(e)->LayOutEveryBlock();
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!multiLine)
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextBox::SetReadOnly(bool readOnly)
{
    auto* e = Editor(widget_);
    e->setReadOnly(readOnly);
    e->setAttribute(Qt::WA_InputMethodEnabled, false);
    // A read-only box keeps its caret and keyboard selection.
    if (readOnly)
        e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TextBox::ReadOnly() const
{
    return Editor(widget_)->isReadOnly();
}

void TextBox::SetVerticalScrollBar(bool shown)
{
    Editor(widget_)->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextBox::SetHideSelection(bool hide)
{
    QPalette pal = widget_->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        QColor shown = pal.color(QPalette::Active, role);
        QColor hidden = pal.color(QPalette::Active, role == QPalette::Highlight ? QPalette::Base : QPalette::Text);
        pal.setColor(QPalette::Inactive, role, hide ? hidden : shown);
    }
    widget_->setPalette(pal);
}

void TextBox::Edit(const std::function<void()>& edit)
{
    edit();
    if (Change)
        Change();
}

void TextBox::SetText(const std::string& text)
{
    // Setting the same text still counts as a change.
    Edit([&] { Editor(widget_)->setPlainText(layer::TextToQt(widget_, ToEditorLines(text))); });
}

std::string TextBox::Text() const
{
    return ToCrLfLines(FromQt(EditorText(Editor(widget_)->document()->toRawText())));
}

int TextBox::TextLength() const
{
    return kvr::TextLength(DocumentLines(Editor(widget_)->document()));
}

int TextBox::SelStart() const
{
    const QPlainTextEdit* e = Editor(widget_);
    return TextPos(DocumentLines(e->document()), e->textCursor().selectionStart());
}

void TextBox::SetSelStart(int start)
{
    auto* e = Editor(widget_);
    QTextCursor c = e->textCursor();
    c.setPosition(EditorPos(DocumentLines(e->document()), start));
    e->setTextCursor(c);
}

int TextBox::SelLength() const
{
    const QPlainTextEdit* e = Editor(widget_);
    const DocumentLines lines(e->document());
    QTextCursor c = e->textCursor();
    return TextPos(lines, c.selectionEnd()) - TextPos(lines, c.selectionStart());
}

void TextBox::SetSelLength(int length)
{
    auto* e = Editor(widget_);
    const DocumentLines lines(e->document());
    int start = SelStart();
    QTextCursor c = e->textCursor();
    c.setPosition(EditorPos(lines, start));
    c.setPosition(EditorPos(lines, start + std::max(0, length)), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

std::string TextBox::SelText() const
{
    std::string text = Text();
    int start = SelStart();
    return text.substr(start, SelLength());
}

void TextBox::SetSelText(const std::string& text)
{
    Edit([&] {
        auto* e = Editor(widget_);
        QTextCursor c = e->textCursor();
        c.insertText(layer::TextToQt(widget_, ToEditorLines(text)));
        e->setTextCursor(c);
    });
}

void TextBox::SetMouseIcon(const char* const* xpm)
{
    Control::SetMouseIcon(xpm);
    Editor(widget_)->viewport()->setCursor(widget_->cursor());
}

Rgb TextBox::BackColor() const
{
    return layer::ToRgb(widget_->palette().color(QPalette::Active, QPalette::Base));
}

bool TextBox::FitsMaxLength(const std::string& inserted) const
{
    if (maxLength_ <= 0)
        return true;
    int length = TextLength() - SelLength() + static_cast<int>(inserted.size());
    return length <= maxLength_;
}

bool TextBox::TypeCharacter(int keyAscii)
{
    auto* e = Editor(widget_);
    bool editable = !e->isReadOnly();
    QTextCursor c = e->textCursor();
    auto insert = [&](const std::string& text) {
        if (editable && FitsMaxLength(text))
            Edit([&] { e->textCursor().insertText(ToQt(ToEditorLines(text))); });
    };
    switch (keyAscii) {
    case 3:  // Ctrl+C
        e->copy();
        return true;
    case 22: {  // Ctrl+V: through the paste checks
        const std::string before = Change ? Text() : std::string();
        e->paste();
        if (Change && Text() != before)
            Change();
        return true;
    }
    case 24:  // Ctrl+X
        if (editable && c.hasSelection())
            Edit([&] { e->cut(); });
        return true;
    case 8:  // Backspace
        if (editable && (c.hasSelection() || c.position() > 0))
            Edit([&] {
                QTextCursor d = e->textCursor();
                d.deletePreviousChar();
                e->setTextCursor(d);
            });
        return true;
    case 9: return false;  // the focus moves on
    case 13:
        if (ClickDefaultOrCancel(layer::FormOf(widget_), 13))
            return true;
        if (multiLine_)
            insert("\r\n");
        return true;
    case 27: ClickDefaultOrCancel(layer::FormOf(widget_), 27); return true;
    default: break;
    }
    if (keyAscii >= 32)
        insert(std::string(1, static_cast<char>(keyAscii)));
    return true;
}

}  // namespace kvr
