// The list box: rows with tab stops, ListIndex raising Click.
#include "platform/base/errors.h"
#include "platform/qt/app.h"
#include "platform/qt/control_widget.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>

#include <algorithm>

namespace kvr {
namespace {

using namespace layer;

// A row's text stands this many pixels in from each side of its row.
constexpr int kRowMargin = 2;

// Tab stops every eight average characters, as the old list box set them.
qreal TabStop(const QFontMetricsF& fm)
{
    return fm.averageCharWidth() * 8;
}

class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        QString text = o.text;
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* style = w ? w->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
        to.setWrapMode(QTextOption::NoWrap);
        to.setTabStopDistance(TabStop(QFontMetricsF(o.font)));
        bool selected = o.state & QStyle::State_Selected;
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRectF(o.rect).adjusted(kRowMargin, 0, -kRowMargin, 0), text, to);
        p->restore();
    }
};

class ListBoxWidget : public EventWidget<QListWidget> {
public:
    ListBoxWidget(ListBox* box, QWidget* parent) : EventWidget<QListWidget>(box, parent), box_(box)
    {
        viewport()->setMouseTracking(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setItemDelegate(new TabStopDelegate(this));
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
    }

    // The user chose a row. Inside Qt's own handling of a mouse or key event
    // the Click waits until that handling is done: a Click may refill the
    // list or close and destroy its window.
    void UserChose()
    {
        if (userEventDepth_ > 0)
            clickPending_ = true;
        else
            box_->RaiseClick();
    }

protected:
    bool TakesAllKeys() const override { return true; }
    void mousePressEvent(QMouseEvent* e) override
    {
        AsUserEvent([&] { EventWidget<QListWidget>::mousePressEvent(e); });
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        AsUserEvent([&] { EventWidget<QListWidget>::mouseMoveEvent(e); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        AsUserEvent([&] { EventWidget<QListWidget>::mouseReleaseEvent(e); });
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        AsUserEvent([&] { HandleKey(e); });
    }
    void focusInEvent(QFocusEvent* e) override
    {
        // No row is chosen by the focus alone.
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
        if (control_->GotFocus)
            control_->GotFocus();
    }
    bool ClicksWith(Qt::MouseButton) const override { return false; }
    // Rows are chosen with the left button; the others give MouseDown and
    // MouseUp alone.
    bool OwnHandlingOf(Qt::MouseButton b) const override { return b == Qt::LeftButton; }

private:
    template <class F>
    void AsUserEvent(F handle)
    {
        QPointer<QWidget> alive(this);
        ++userEventDepth_;
        handle();
        if (!alive)
            return;
        if (--userEventDepth_ == 0 && clickPending_) {
            clickPending_ = false;
            box_->RaiseClick();
        }
    }
    void HandleKey(QKeyEvent* e)
    {
        QPointer<QWidget> alive(this);
        KeyOutcome k = RaiseKeyEvents(*box_, e);
        e->accept();
        if (!alive || k.Refused)
            return;
        if (k.KeyAscii == Typed::Tab && k.KeyCode != Key::None) {
            QWidget::focusNextPrevChild(!(e->modifiers() & Qt::ShiftModifier));
            return;
        }
        if (k.KeyAscii == Typed::Enter || k.KeyAscii == Typed::Escape) {
            ClickDefaultOrCancel(FormOf(this), k.KeyAscii);
            return;
        }
        // Arrows and paging move the selection; a character selects the
        // next row that begins with it.
        if ((k.HadChar && k.KeyAscii >= 32) || (!k.HadChar && k.KeyCode != Key::None))
            QListWidget::keyPressEvent(e);
        e->accept();
    }

    ListBox* box_;
    int userEventDepth_ = 0;
    bool clickPending_ = false;
};

QListWidget* ListWidget(QWidget* w)
{
    return static_cast<QListWidget*>(w);
}

}  // namespace

ListBox::ListBox(Control& parent, const std::string& name)
{
    auto* l = new ListBoxWidget(this, parent.Widget());
    Adopt(l, name);
    QObject::connect(l, &QListWidget::itemSelectionChanged, [this, l] {
        if (!settingIndex_ && ListIndex() >= 0)
            l->UserChose();
    });
}

void ListBox::RaiseClick()
{
    if (Click)
        Click();
}

void ListBox::AddItem(const std::string& item)
{
    ListWidget(widget_)->addItem(ToQt(item));
}

void ListBox::RemoveItem(int index)
{
    settingIndex_ = true;
    delete ListWidget(widget_)->takeItem(index);
    settingIndex_ = false;
}

void ListBox::Clear()
{
    auto* l = ListWidget(widget_);
    settingIndex_ = true;
    l->clear();
    settingIndex_ = false;
    // Qt keeps the scroll position of the rows it dropped until it lays out
    // the list again; rows added before that would open there.
    l->verticalScrollBar()->setValue(0);
}

std::string ListBox::List(int index) const
{
    QListWidgetItem* item = ListWidget(widget_)->item(index);
    return item ? FromQt(item->text()) : std::string();
}

int ListBox::ListCount() const
{
    return ListWidget(widget_)->count();
}

int ListBox::ListIndex() const
{
    QList<QListWidgetItem*> selected = ListWidget(widget_)->selectedItems();
    return selected.isEmpty() ? -1 : ListWidget(widget_)->row(selected.front());
}

void ListBox::SetListIndex(int index)
{
    auto* l = ListWidget(widget_);
    if (index < -1 || index >= l->count())
        Raise(Err::InvalidPropertyValue);
    settingIndex_ = true;
    if (index == -1) {
        l->clearSelection();
        l->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        settingIndex_ = false;
        return;
    }
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    l->scrollToItem(l->item(index));
    settingIndex_ = false;
    RaiseClick();
}

int ListBox::TopIndex() const
{
    auto* l = ListWidget(widget_);
    l->doItemsLayout();
    return l->count() ? l->verticalScrollBar()->value() : 0;
}

void ListBox::SetTopIndex(int index)
{
    auto* l = ListWidget(widget_);
    l->doItemsLayout();
    l->verticalScrollBar()->setValue(index);
}

double ListBox::TextWidth(const std::string& text) const
{
    QFontMetricsF fm(widget_->font());
    return fm.horizontalAdvance(ToQt(text)) * TwipsPerPixelF;
}

double ListBox::TextRoom() const
{
    auto* l = ListWidget(widget_);
    const int px = l->contentsRect().width() - l->verticalScrollBar()->sizeHint().width() - 2 * kRowMargin;
    return std::max(0, px) * TwipsPerPixelF;
}

Rgb ListBox::BackColor() const
{
    return ToRgb(widget_->palette().color(QPalette::Active, QPalette::Base));
}

void ListBox::SetMouseIcon(const char* const* xpm)
{
    Control::SetMouseIcon(xpm);
    ListWidget(widget_)->viewport()->setCursor(widget_->cursor());
}

}  // namespace kvr
