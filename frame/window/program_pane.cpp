/*
 * A scrolling text pane for the generated program. It keeps the whole text as one UTF-8 buffer
 * plus a table of lines (a 32-bit offset and a size each), not one object per line. An edit
 * appends the rewritten lines to the buffer's end and changes only the affected table entries.
 * compact() repacks the live bytes when dead ones pile up or room runs out, and lines_ never
 * becomes empty. The caret and anchor are line/column positions in UTF-16 units of a line's
 * QString. Each line is laid out with QTextLayout only when it is painted, hit or measured.
 * Vertical scroll values count lines, horizontal ones pixels, and the content width only ever
 * grows.
 */
#include "frame/window/program_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <limits>

namespace kavro {

namespace {

constexpr int kMargin = 4; // around the text, pixels
// Lines address the buffer with 32-bit offsets.
constexpr std::size_t kMaxBuffer = std::numeric_limits<std::uint32_t>::max();

// Text that typing may insert: printable characters, no control codes.
bool typeable(const QString& text)
{
    // Empty text, as a bare modifier or function key gives, is never typed.
    if (text.isEmpty())
        return false;
    // A single control character, tab included, or DEL refuses the whole text.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar(0x7f))
            return false;
    return true;
}

// More than the pane can address: it keeps the whole lines that fit.
std::string_view fitting(std::string_view text)
{
    if (text.size() <= kMaxBuffer)
        return text;
    // The search starts at kMaxBuffer - 1, so the kept text, its last line feed included, stays
    // within the bound. Oversized text with no line feed in reach gives an empty view.
    const std::size_t lastFeed = text.rfind('\n', kMaxBuffer - 1);
    return text.substr(0, lastFeed == std::string_view::npos ? 0 : lastFeed + 1);
}

} // namespace

ProgramPane::ProgramPane(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Both bars are always shown, so the viewport's size does not change as the text changes.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    // The vertical value counts lines, so one step moves one line.
    verticalScrollBar()->setSingleStep(1);
    // The scroll bars in the desktop's own colours, as on any text box, not
    // in shades of the form's background.
    QPalette standard = QApplication::palette(verticalScrollBar());
    // Marking every role as set makes the bars keep these standard colours instead of inheriting
    // the pane's white base or the form's background.
    standard.setResolveMask(~QPalette::ResolveMask{});
    verticalScrollBar()->setPalette(standard);
    horizontalScrollBar()->setPalette(standard);
    // Sets up the single empty line that every position and clamp relies on.
    clear();
}

// ---- The text ----------------------------------------------------------

std::string_view ProgramPane::lineBytes(qsizetype index) const
{
    // The index is not checked: callers keep it within lineCount().
    const Line& l = lines_[static_cast<std::size_t>(index)];
    return {buffer_.data() + l.offset, l.size};
}

QString ProgramPane::line(qsizetype index) const
{
    const std::string_view bytes = lineBytes(index);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Splits buffer_[begin, end) at its line feeds into out: n line feeds give
// n + 1 lines. A CR before a line feed belongs to the line end; any other
// CR is dropped, in place. Returns the bytes the new lines hold.
std::size_t ProgramPane::splitLines(std::size_t begin, std::size_t end, std::vector<Line>& out)
{
    char* const base = buffer_.data();
    std::size_t held = 0;
    std::size_t start = begin;
    for (;;) {
        // When start equals end (after a final line feed), the search covers zero bytes and finds
        // nothing, so a last empty line is made.
        const void* feed = std::memchr(base + start, '\n', end - start);
        const std::size_t stop = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - base) : end;
        std::size_t size = stop - start;
        // For example, "G0\r\n" gives a line of size 2 at offset 0, then an empty line at offset 4
        // after the feed.
        if (size > 0 && base[start + size - 1] == '\r')
            --size;
        // A stray CR inside a line is removed by shifting the bytes left within the line. The
        // bytes freed past the new size stay in the buffer as dead bytes.
        if (std::memchr(base + start, '\r', size)) {
            char* const first = base + start;
            size = static_cast<std::size_t>(std::remove(first, first + size, '\r') - first);
        }
        // Offsets and sizes fit in 32 bits because the buffer is never let past kMaxBuffer.
        out.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(size)});
        held += size;
        if (!feed)
            return held;
        start = stop + 1;
    }
}

void ProgramPane::setProgramText(const std::string& crlfText)
{
    // The view is cut to fit before copying, so no more than the bound is copied.
    setProgramText(std::string(fitting(crlfText)));
}

void ProgramPane::setProgramText(std::string&& crlfText)
{
    buffer_ = std::move(crlfText);
    // Truncates to whole lines when the text passes the bound.
    buffer_.resize(fitting(buffer_).size());
    lines_.clear();
    // The old table is freed before the new one is reserved, so two tables of a large program are
    // never held at once.
    lines_.shrink_to_fit();
    // One entry per line feed plus one, the number splitLines makes.
    lines_.reserve(static_cast<std::size_t>(std::count(buffer_.begin(), buffer_.end(), '\n')) + 1);
    liveBytes_ = splitLines(0, buffer_.size(), lines_);
    // The line end of the last line makes no empty line after it.
    if (lines_.size() > 1 && !buffer_.empty() && buffer_.back() == '\n')
        lines_.pop_back();

    // New text starts with the caret and anchor at the start, no wanted column and no measured
    // width.
    caret_ = anchor_ = {};
    columnX_ = 0;
    contentWidth_ = 0;
    // The width is reset first and then measured from the new lines, so a wide earlier text leaves
    // no extra range.
    measureLongest(lines_);
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    restartBlink();
    viewport()->update();
}

QString ProgramPane::text() const
{
    // A single empty line reads as empty text. Otherwise every line, the last included, ends with
    // CR LF, so "A\r\nB" reads back as "A\r\nB\r\n".
    if (lines_.size() == 1 && lines_.front().size == 0)
        return {};
    std::string joined;
    // Room for every live byte plus two per line for the line ends.
    joined.reserve(liveBytes_ + 2 * lines_.size());
    for (const Line& l : lines_) {
        joined.append(buffer_, l.offset, l.size);
        joined += "\r\n";
    }
    return QString::fromUtf8(joined.data(), static_cast<qsizetype>(joined.size()));
}

void ProgramPane::clear()
{
    setProgramText(std::string());
}

QString ProgramPane::selectedText() const
{
    const Pos from = selectionStart(), to = selectionEnd();
    if (from == to)
        return {};
    if (from.line == to.line)
        return line(from.line).mid(from.column, to.column - from.column);
    // The whole middle lines are joined as bytes, each after a line feed. The rest of the first
    // line and the head of the last are added as QStrings around them. Line ends come out as LF
    // only.
    std::string joined;
    for (qsizetype i = from.line + 1; i < to.line; ++i) {
        joined += '\n';
        joined += lineBytes(i);
    }
    joined += '\n';
    return line(from.line).mid(from.column) + QString::fromUtf8(joined.data(), static_cast<qsizetype>(joined.size())) +
           line(to.line).left(to.column);
}

// Makes sure the buffer can take that many more bytes, dropping the text no
// line points to any more if it must.
bool ProgramPane::makeRoom(std::size_t bytes)
{
    // The buffer is packed only when the append would pass kMaxBuffer. False means even the live
    // text plus this edit would not fit.
    if (buffer_.size() + bytes <= kMaxBuffer)
        return true;
    compact();
    return buffer_.size() + bytes <= kMaxBuffer;
}

void ProgramPane::compact()
{
    // Rebuilds the buffer with the lines back to back in table order and rewrites each offset.
    // Dead bytes and gaps between lines are dropped.
    std::string packed;
    packed.reserve(liveBytes_);
    for (Line& l : lines_) {
        const std::size_t offset = packed.size();
        packed.append(buffer_, l.offset, l.size);
        l.offset = static_cast<std::uint32_t>(offset);
    }
    // The old buffer is released when packed goes out of scope.
    buffer_.swap(packed);
}

// Replaces the text between from and to (from <= to) by insert, which may
// hold line ends; the caret and the anchor go to the end of the new text.
// Edited lines are appended to the buffer and the old bytes left behind,
// so that an edit moves no more than the line table.
bool ProgramPane::replace(Pos from, Pos to, const QString& insert)
{
    const QString first = line(from.line);
    const QString last = from.line == to.line ? first : line(to.line);
    // The UTF-16 units of the last line after to. The caret ends that far before the end of the
    // new last line.
    const qsizetype tail = last.size() - to.column;
    // The whole span is rebuilt as one string: the head of the first line, the insert, and the
    // tail of the last line. For example, lines "AB" and "CD" with from (0,1), to (1,1) and insert
    // "x" give the single line "AxD".
    const QByteArray bytes = (first.left(from.column) + insert + last.mid(to.column)).toUtf8();
    if (!makeRoom(static_cast<std::size_t>(bytes.size()))) {
        // A refused edit changes nothing: no bytes are appended and the table, caret and anchor
        // stay as they were.
        QApplication::beep();
        return false;
    }
    const std::size_t begin = buffer_.size();
    buffer_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::vector<Line> fresh;
    // The insert may hold line feeds, so the new lines may be more or fewer than the old ones. CRs
    // in pasted text are dropped here too.
    const std::size_t held = splitLines(begin, buffer_.size(), fresh);

    const auto at = lines_.begin() + from.line;
    const auto oldCount = to.line - from.line + 1;
    const auto newCount = static_cast<qsizetype>(fresh.size());
    // liveBytes_ loses the replaced lines' bytes and gains the new ones. It is what compaction and
    // the grow test below rely on.
    for (auto it = at; it != at + oldCount; ++it)
        liveBytes_ -= it->size;
    liveBytes_ += held;
    // The shared part overwrites the old entries in place. The surplus new entries are inserted,
    // or the surplus old ones erased, so the table shifts at most once.
    if (newCount >= oldCount) {
        std::copy(fresh.begin(), fresh.begin() + oldCount, at);
        lines_.insert(at + oldCount, fresh.begin() + oldCount, fresh.end());
    } else {
        std::copy(fresh.begin(), fresh.end(), at);
        lines_.erase(at + newCount, at + oldCount);
    }
    // Only the new lines are measured. The width never shrinks when a wide line is removed.
    measureLongest(fresh);
    // Keep the dropped bytes from outgrowing the text.
    if (buffer_.size() > 2 * liveBytes_ + (std::size_t{1} << 20))
        compact();

    // In the "AxD" example, newCount is 1, endLine is 0 and the caret goes to column 3 - 1 = 2,
    // just after the x.
    const qsizetype endLine = from.line + newCount - 1;
    // keepAnchor false collapses the selection at the caret.
    setCaret({endLine, line(endLine).size() - tail}, false);
    updateScrollBars();
    ensureCaretVisible();
    return true;
}

void ProgramPane::insertText(const QString& text)
{
    // With no selection, start and end are both the caret, so the text is simply inserted there.
    replace(selectionStart(), selectionEnd(), text);
}

void ProgramPane::removeSelection()
{
    if (hasSelection())
        replace(selectionStart(), selectionEnd(), {});
}

void ProgramPane::backspace()
{
    // At the very start of the text with no selection, nothing happens.
    if (hasSelection())
        removeSelection();
    else if (caret_ != Pos{})
        replace(before(caret_), caret_, {});
}

void ProgramPane::deleteForward()
{
    if (hasSelection())
        removeSelection();
    else if (const Pos next = after(caret_); next != caret_)
        replace(caret_, next, {});
}

void ProgramPane::selectAll()
{
    anchor_ = {};
    const qsizetype last = lineCount() - 1;
    // The anchor stays at the start and the caret goes to the end, so the caret is left at the end
    // of the text.
    caret_ = {last, line(last).size()};
    restartBlink();
    viewport()->update();
}

void ProgramPane::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ProgramPane::cut()
{
    // The text is copied first because removeSelection discards it.
    copy();
    removeSelection();
}

void ProgramPane::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Pasted text goes through replace as it is, so its line feeds make lines and its CRs are
    // dropped.
    if (!text.isEmpty())
        insertText(text);
}

bool ProgramPane::allSelected() const
{
    const qsizetype last = lineCount() - 1;
    // selectionStart and selectionEnd order the caret and anchor, so a selection made backwards
    // counts too.
    return selectionStart() == Pos{} && selectionEnd() == Pos{last, line(last).size()};
}

QMenu* ProgramPane::createStandardContextMenu()
{
    // The caller owns the menu; contextMenuEvent has it deleted once closed.
    auto* menu = new QMenu(this);
    // A text box's entry: its text from Qt's own translations of the text
    // box's menu, with the shortcut where the desktop shows them.
    const auto entry = [&](const char* text, QKeySequence::StandardKey key, bool enabled, auto action) {
        // The source texts are those of Qt's own QLineEdit menu, so the translations that
        // loadQtTurkish installs name these entries as they name the text boxes' entries.
        QString label = QCoreApplication::translate("QLineEdit", text);
        if (key != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            label += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* a = menu->addAction(label);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, action);
    };
    const bool selection = hasSelection();
    entry("Cu&t", QKeySequence::Cut, selection, [this] { cut(); });
    entry("&Copy", QKeySequence::Copy, selection, [this] { copy(); });
    // Paste is enabled only while the clipboard holds text.
    entry("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); });
    entry("Delete", QKeySequence::UnknownKey, selection, [this] { removeSelection(); });
    menu->addSeparator();
    // An empty pane is all selected too.
    entry("Select All", QKeySequence::SelectAll, !allSelected(), [this] { selectAll(); });
    return menu;
}

// ---- The caret ---------------------------------------------------------

ProgramPane::Pos ProgramPane::before(Pos p) const
{
    // At a line's start the caret goes to the end of the line above. At the text's start it stays.
    if (p.column == 0)
        return p.line == 0 ? p : Pos{p.line - 1, line(p.line - 1).size()};
    const QString text = line(p.line);
    qsizetype column = p.column - 1;
    // A surrogate pair is stepped over whole. For example, with a pair at columns 0 and 1, the
    // caret moves from 2 to 0.
    if (column > 0 && text.at(column).isLowSurrogate() && text.at(column - 1).isHighSurrogate())
        --column;
    return {p.line, column};
}

ProgramPane::Pos ProgramPane::after(Pos p) const
{
    const QString text = line(p.line);
    // At a line's end the caret goes to the start of the next line. At the text's end it stays.
    if (p.column >= text.size())
        return p.line + 1 < lineCount() ? Pos{p.line + 1, 0} : p;
    qsizetype column = p.column + 1;
    // Stepping into the middle of a surrogate pair moves on past its low half.
    if (column < text.size() && text.at(column).isLowSurrogate() && text.at(column - 1).isHighSurrogate())
        ++column;
    return {p.line, column};
}

void ProgramPane::setCaret(Pos p, bool keepAnchor, bool keepColumnX)
{
    // Out-of-range positions are pulled in, so callers may pass lines or columns past the end.
    p.line = std::clamp<qsizetype>(p.line, 0, lineCount() - 1);
    p.column = std::clamp<qsizetype>(p.column, 0, line(p.line).size());
    caret_ = p;
    if (!keepAnchor)
        anchor_ = p;
    // columnX_ holds the x that Up and Down aim for. Vertical moves pass keepColumnX so that
    // crossing a short line does not lose it.
    if (!keepColumnX)
        columnX_ = caretX();
    restartBlink();
    viewport()->update();
}

void ProgramPane::moveCaret(Motion motion, bool select)
{
    // Left and Right without Shift first drop a selection at its near end.
    if (!select && hasSelection() && (motion == Motion::Left || motion == Motion::Right)) {
        setCaret(motion == Motion::Left ? selectionStart() : selectionEnd(), false);
        ensureCaretVisible();
        return;
    }
    const auto columnAt = [this](qsizetype index, int x) {
        QTextLayout layout;
        layLine(layout, index);
        // xToCursor gives the column nearest to x, clamped to the line's length.
        return static_cast<qsizetype>(layout.lineAt(0).xToCursor(x));
    };
    const qsizetype last = lineCount() - 1;
    Pos p = caret_;
    bool vertical = false;
    switch (motion) {
    case Motion::Left:
        p = before(p);
        break;
    case Motion::Right:
        p = after(p);
        break;
    case Motion::Up:
    case Motion::Down:
    case Motion::PageUp:
    case Motion::PageDown: {
        // A page is the number of rows the viewport shows whole.
        const int page = visibleRows();
        const qsizetype step = motion == Motion::Up ? -1 : motion == Motion::Down ? 1 : motion == Motion::PageUp ? -page : page;
        const qsizetype target = std::clamp<qsizetype>(p.line + step, 0, last);
        if (motion == Motion::PageUp || motion == Motion::PageDown)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(target - p.line));
        // On the first or last line, Up and Down leave the caret where it is and keep the wanted
        // column.
        if (target != p.line) {
            p = {target, columnAt(target, columnX_)};
            vertical = true;
        }
        break;
    }
    case Motion::LineStart:
        p.column = 0;
        break;
    case Motion::LineEnd:
        p.column = line(p.line).size();
        break;
    case Motion::TextStart:
        p = {};
        break;
    case Motion::TextEnd:
        p = {last, line(last).size()};
        break;
    }
    // select keeps the anchor, and vertical keeps columnX_.
    setCaret(p, select, vertical);
    ensureCaretVisible();
}

// ---- Geometry ----------------------------------------------------------

void ProgramPane::layLine(QTextLayout& layout, qsizetype index) const
{
    layout.setText(line(index));
    layout.setFont(font());
    QTextOption option;
    // Each line is a single row with no wrapping and a very wide line width, placed at the origin.
    // Callers read it as lineAt(0).
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    if (row.isValid()) {
        row.setLineWidth(1 << 20);
        row.setPosition({0, 0});
    }
    layout.endLayout();
}

int ProgramPane::rowHeight() const
{
    // At least one pixel, so the row divisions elsewhere never divide by zero.
    return std::max(1, fontMetrics().lineSpacing());
}

// The rows the viewport shows whole.
int ProgramPane::visibleRows() const
{
    // For example, a 400-pixel viewport with 16-pixel rows shows (400 - 4) / 16 = 24 rows. It is
    // never less than 1.
    return std::max(1, (viewport()->height() - kMargin) / rowHeight());
}

// The caret's x in its line, pixels from the line's start.
int ProgramPane::caretX() const
{
    QTextLayout layout;
    layLine(layout, caret_.line);
    return qRound(layout.lineAt(0).cursorToX(static_cast<int>(caret_.column)));
}

QRect ProgramPane::cursorRect() const
{
    // In viewport coordinates, after both scroll offsets.
    const int x = kMargin - horizontalScrollBar()->value() + caretX();
    const int y = kMargin + static_cast<int>(caret_.line - verticalScrollBar()->value()) * rowHeight();
    return {x, y, 1, fontMetrics().height()};
}

ProgramPane::Pos ProgramPane::hit(QPoint point) const
{
    const int dy = point.y() - kMargin;
    // Floor division, so a point one pixel above the margin gives row -1 and not 0. The clamp then
    // keeps the index within the lines.
    const qsizetype row = dy < 0 ? -1 - (-dy - 1) / rowHeight() : dy / rowHeight();
    const qsizetype index = std::clamp<qsizetype>(verticalScrollBar()->value() + row, 0, lineCount() - 1);
    QTextLayout layout;
    layLine(layout, index);
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    return {index, layout.lineAt(0).xToCursor(x)};
}

// Measures the line of the most characters among these; other lines are
// measured as they come into view.
void ProgramPane::measureLongest(const std::vector<Line>& lines)
{
    // The longest line is chosen by bytes, not pixels, so the widest line may be another one.
    // paintEvent and ensureCaretVisible widen the range when they meet it.
    const auto longest =
        std::max_element(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.size < b.size; });
    if (longest == lines.end() || longest->size == 0)
        return;
    const QString text = QString::fromUtf8(buffer_.data() + longest->offset, longest->size);
    growWidth(fontMetrics().horizontalAdvance(text));
}

void ProgramPane::growWidth(int width)
{
    // The width only grows, and the scroll range is refreshed only when it does.
    if (width <= contentWidth_)
        return;
    contentWidth_ = width;
    updateScrollBars();
}

void ProgramPane::updateScrollBars()
{
    const int rows = visibleRows();
    QScrollBar* v = verticalScrollBar();
    v->setPageStep(rows);
    // For example, 100 lines and 24 rows give a range of 0 to 76, so the last line can scroll up
    // to the bottom row.
    v->setRange(0, static_cast<int>(std::max<qsizetype>(0, lineCount() - rows)));
    QScrollBar* h = horizontalScrollBar();
    const int width = viewport()->width();
    h->setPageStep(std::max(1, width));
    // One arrow step scrolls two average characters.
    h->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    // The caret after the widest line stays in view too.
    h->setRange(0, std::max(0, contentWidth_ + 2 * kMargin + 1 - width));
}

void ProgramPane::ensureCaretVisible()
{
    QScrollBar* v = verticalScrollBar();
    const int rows = visibleRows();
    // Scrolls by the least amount that brings the caret's line within the whole rows shown.
    if (caret_.line < v->value())
        v->setValue(static_cast<int>(caret_.line));
    else if (caret_.line >= v->value() + rows)
        v->setValue(static_cast<int>(caret_.line - rows + 1));

    QTextLayout layout;
    layLine(layout, caret_.line);
    // The caret's line may be wider than any measured so far, so the scroll range is widened
    // before the x is checked.
    growWidth(qCeil(layout.lineAt(0).naturalTextWidth()));
    QScrollBar* h = horizontalScrollBar();
    const int x = kMargin + qRound(layout.lineAt(0).cursorToX(static_cast<int>(caret_.column)));
    const int width = viewport()->width();
    // Keeps the caret at least a margin's width inside the viewport's left and right edges.
    if (x - kMargin < h->value())
        h->setValue(x - kMargin);
    else if (x + kMargin >= h->value() + width)
        h->setValue(x + kMargin + 1 - width);
}

void ProgramPane::restartBlink()
{
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The timer fires every half flash period, and each tick toggles the caret. A flash time of 0,
    // or a pane without focus, means no blinking, with the caret left shown.
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

// ---- Events ------------------------------------------------------------

bool ProgramPane::event(QEvent* e)
{
    // Paint events of the pane itself draw only its frame. The viewport's paint events reach
    // paintEvent.
    if (e->type() == QEvent::Paint) {
        paintFrame();
        return true;
    }
    // Editing keys belong to the pane while it has the focus.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Accepting ShortcutOverride sends these keys to keyPressEvent instead of the window's
        // shortcuts. They are the standard edit keys and every key without Ctrl, Alt or Meta whose
        // code comes before Escape, which are the character keys.
        if (key == QKeySequence::Copy || key == QKeySequence::Cut || key == QKeySequence::Paste ||
            key == QKeySequence::SelectAll || key == QKeySequence::Delete ||
            ((key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == 0 && key->key() < Qt::Key_Escape)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void ProgramPane::keyPressEvent(QKeyEvent* e)
{
    // Keypad keys count the same as the main keys.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e == QKeySequence::SelectAll) {
        selectAll();
    } else if (e == QKeySequence::Copy || (e->key() == Qt::Key_Insert && mods == Qt::ControlModifier)) {
        copy();
    } else if (e == QKeySequence::Cut || (e->key() == Qt::Key_Delete && mods == Qt::ShiftModifier)) {
        cut();
    } else if (e == QKeySequence::Paste || (e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)) {
        paste();
    } else if (e == QKeySequence::InsertParagraphSeparator || e == QKeySequence::InsertLineSeparator) {
        insertText(QStringLiteral("\n"));
    } else if (e->key() == Qt::Key_Backspace && (mods & ~Qt::ShiftModifier) == 0) {
        backspace();
    } else if (e == QKeySequence::Delete) {
        deleteForward();
    } else {
        static const struct {
            QKeySequence::StandardKey move, select;
            Motion motion;
        } moves[] = {
            {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Motion::Left},
            {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Motion::Right},
            {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Motion::Up},
            {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Motion::Down},
            {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Motion::PageUp},
            {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Motion::PageDown},
            {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Motion::LineStart},
            {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Motion::LineEnd},
            {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Motion::TextStart},
            {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Motion::TextEnd},
        };
        for (const auto& m : moves) {
            // Either the plain binding or the select binding picks a motion. Only the select
            // binding keeps the anchor.
            if (e->matches(m.move) || e->matches(m.select)) {
                moveCaret(m.motion, e->matches(m.select));
                return;
            }
        }
        // Nothing is typed while Ctrl is held, even when the key carries text.
        if (!(mods & Qt::ControlModifier) && typeable(e->text())) {
            insertText(e->text());
            return;
        }
        // Unhandled keys go to the scroll area, which may scroll with them.
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // Every branch of the chain above counts as handled.
    e->accept();
}

void ProgramPane::mousePressEvent(QMouseEvent* e)
{
    // Only the left button places the caret. A right click reaches contextMenuEvent separately.
    if (e->button() != Qt::LeftButton)
        return;
    // Shift+click extends the selection from the kept anchor.
    setCaret(hit(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
    ensureCaretVisible();
    dragging_ = true;
}

void ProgramPane::dragTo(QPoint point)
{
    // Kept so the auto-scroll timer can repeat the last point.
    dragPoint_ = point;
    setCaret(hit(point), true);
    ensureCaretVisible();
    // Outside the viewport the selection goes on growing while the button is held.
    if (viewport()->rect().contains(point))
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start(50, this);
}

void ProgramPane::mouseMoveEvent(QMouseEvent* e)
{
    // Moves are followed only while a drag that began here still holds the left button.
    if (dragging_ && (e->buttons() & Qt::LeftButton))
        dragTo(e->position().toPoint());
}

void ProgramPane::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    autoScroll_.stop();
}

void ProgramPane::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    // popup does not block. The menu deletes itself once it is closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void ProgramPane::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // Repaints only the caret's strip, one pixel wider on each side.
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
    } else if (e->timerId() == autoScroll_.timerId()) {
        // A drag that has ended stops the timer on its next tick.
        if (dragging_)
            dragTo(dragPoint_);
        else
            autoScroll_.stop();
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}

void ProgramPane::focusInEvent(QFocusEvent* e)
{
    restartBlink();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(e);
}

void ProgramPane::focusOutEvent(QFocusEvent* e)
{
    // Losing focus also ends a drag, since the release may go to another widget.
    blink_.stop();
    dragging_ = false;
    autoScroll_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(e);
}

void ProgramPane::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        // Every measure in pixels depends on the font, so the width is measured again from the
        // longest line and columnX_ from the caret.
        contentWidth_ = 0;
        measureLongest(lines_);
        updateScrollBars();
        columnX_ = caretX();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(e);
}

void ProgramPane::resizeEvent(QResizeEvent* e)
{
    // The base class runs first so that the viewport has its new size when the rows and ranges are
    // worked out.
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void ProgramPane::scrollContentsBy(int, int)
{
    // Nothing is moved in pixels: paintEvent reads both scroll values itself, so a full repaint is
    // enough.
    viewport()->update();
}

void ProgramPane::inputMethodEvent(QInputMethodEvent* e)
{
    // Only committed text is inserted. Preedit text is never shown.
    if (!e->commitString().isEmpty())
        insertText(e->commitString());
    e->accept();
}

QVariant ProgramPane::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // Reported in the pane's coordinates, while cursorRect works in the viewport's.
        return cursorRect().translated(viewport()->pos());
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorPosition:
        return static_cast<int>(caret_.column);
    case Qt::ImAnchorPosition:
        // The surrounding text is the caret's line alone, so an anchor on another line is reported
        // as the caret itself, meaning no selection.
        return static_cast<int>(anchor_.line == caret_.line ? anchor_.column : caret_.column);
    case Qt::ImSurroundingText:
        return line(caret_.line);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// The pane's own area around the viewport: the frame of a text box as the
// style draws it, lit while the pane has the focus, and the corner between
// the scroll bars.
void ProgramPane::paintFrame()
{
    QPainter painter(this);
    // The scroll bars sit in container widgets, whose places give the corner between them.
    const QWidget* right = verticalScrollBar()->parentWidget();
    const QWidget* bottom = horizontalScrollBar()->parentWidget();
    if (right->isVisible() && bottom->isVisible()) {
        QStyleOption corner;
        corner.initFrom(verticalScrollBar());
        corner.rect = QRect(right->x(), bottom->y(), right->width(), bottom->height());
        style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &corner, &painter, this);
    }
    QStyleOptionFrame frame;
    frame.initFrom(this); // with State_HasFocus while the pane has it
    frame.rect = frameRect();
    frame.lineWidth = frameWidth();
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
}

void ProgramPane::paintEvent(QPaintEvent* e)
{
    QPainter painter(viewport());
    const QPalette& pal = palette();
    // Only the damaged rectangle is filled.
    painter.fillRect(e->rect(), pal.base());

    const int rowH = rowHeight();
    const qsizetype first = verticalScrollBar()->value();
    const int xOffset = kMargin - horizontalScrollBar()->value();
    const Pos from = selectionStart(), to = selectionEnd();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(pal.brush(group, QPalette::Highlight));
    selected.setForeground(pal.brush(group, QPalette::HighlightedText));
    const int lineEndWidth = fontMetrics().horizontalAdvance(QLatin1Char(' '));

    painter.setPen(pal.color(QPalette::Text));
    int widest = 0;
    QTextLayout layout;
    // Rows above the damaged rectangle are skipped, and the loop stops at the first row below it,
    // so only rows that touch it are laid out.
    for (qsizetype index = first; index < lineCount(); ++index) {
        const int y = kMargin + static_cast<int>(index - first) * rowH;
        if (y >= e->rect().bottom() + 1)
            break;
        if (y + rowH <= e->rect().top())
            continue;
        layLine(layout, index);
        const QTextLine row = layout.lineAt(0);
        const int width = qCeil(row.naturalTextWidth());
        widest = std::max(widest, width);

        QList<QTextLayout::FormatRange> ranges;
        // Each selected line gets one format range, from the selection's start column or 0 to its
        // end column or the line's end.
        if (from != to && index >= from.line && index <= to.line) {
            const qsizetype start = index == from.line ? from.column : 0;
            const qsizetype end = index == to.line ? to.column : layout.text().size();
            if (end > start)
                ranges.append({static_cast<int>(start), static_cast<int>(end - start), selected});
            // A selected line end shows as a space after the line.
            if (index < to.line)
                painter.fillRect(QRect(xOffset + width, y, lineEndWidth, qCeil(row.height())), selected.background());
        }
        layout.draw(&painter, QPointF(xOffset, y), ranges);
        // The caret is drawn only on its line, with focus, during the shown half of the blink.
        if (index == caret_.line && caretShown_ && hasFocus())
            layout.drawCursor(&painter, QPointF(xOffset, y), static_cast<int>(caret_.column), 1);
    }
    // Lines wider than any measured so far widen the scroll range.
    growWidth(widest);
}

} // namespace kavro
