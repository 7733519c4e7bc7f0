#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QTextLayout;

namespace kavro {

// The output pane: a plain text box made for program texts of up to a
// million lines. The text is held as UTF-8 lines in one buffer; only the
// lines in view are laid out and painted. The operator can select, copy,
// cut, paste and edit it like any text box.
class ProgramPane : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ProgramPane(QWidget* parent = nullptr);

    // Shows the program writer's text, lines each ended by CR LF; the caret
    // goes to the start. Given a text it may keep, the pane keeps it as its
    // buffer instead of copying it.
    void setProgramText(const std::string& crlfText);
    void setProgramText(std::string&& crlfText);
    // The shown text with CR LF after every line; empty when the pane is.
    QString text() const;
    void clear();

    qsizetype lineCount() const { return static_cast<qsizetype>(lines_.size()); }
    QString line(qsizetype index) const;
    qsizetype caretLine() const { return caret_.line; }
    // In UTF-16 units of the caret's line.
    qsizetype caretColumn() const { return caret_.column; }
    bool hasSelection() const { return anchor_ != caret_; }
    // The selected lines joined by LF.
    QString selectedText() const;
    // The caret in viewport coordinates.
    QRect cursorRect() const;
    // The right click's menu: the entries of a text box's own menu, in
    // Qt's texts for it, less undo and redo, which the pane has not.
    QMenu* createStandardContextMenu();

public slots:
    void selectAll();
    void copy() const;
    void cut();
    void paste();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void changeEvent(QEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // One line of the buffer, without its line end.
    struct Line {
        std::uint32_t offset;
        std::uint32_t size;
    };
    struct Pos {
        qsizetype line = 0;
        qsizetype column = 0;
        auto operator<=>(const Pos&) const = default;
    };
    enum class Motion { Left, Right, Up, Down, PageUp, PageDown, LineStart, LineEnd, TextStart, TextEnd };

    std::string_view lineBytes(qsizetype index) const;
    std::size_t splitLines(std::size_t begin, std::size_t end, std::vector<Line>& out);
    bool makeRoom(std::size_t bytes);
    void compact();
    bool replace(Pos from, Pos to, const QString& insert);
    void insertText(const QString& text);
    void removeSelection();
    void backspace();
    void deleteForward();
    Pos selectionStart() const { return std::min(anchor_, caret_); }
    Pos selectionEnd() const { return std::max(anchor_, caret_); }
    Pos before(Pos p) const;
    Pos after(Pos p) const;
    void moveCaret(Motion motion, bool select);
    void setCaret(Pos p, bool keepAnchor, bool keepColumnX = false);

    void layLine(QTextLayout& layout, qsizetype index) const;
    int rowHeight() const;
    int visibleRows() const;
    int caretX() const;
    Pos hit(QPoint viewportPoint) const;
    void measureLongest(const std::vector<Line>& lines);
    void growWidth(int width);
    void updateScrollBars();
    void ensureCaretVisible();
    void restartBlink();
    void paintFrame();
    bool allSelected() const;
    void dragTo(QPoint viewportPoint);

    std::string buffer_;
    std::vector<Line> lines_;
    std::size_t liveBytes_ = 0; // bytes of the buffer that lines point to
    Pos caret_;
    Pos anchor_;
    int columnX_ = 0; // the x the caret keeps on Up and Down
    int contentWidth_ = 0; // widest line measured so far, pixels
    bool caretShown_ = true;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer blink_;
    QBasicTimer autoScroll_;
};

} // namespace kavro
