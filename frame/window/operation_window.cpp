/*
 * Builds one operation form's window from its FormDescription. The window holds a Diagram that
 * paints four SVG panels, the form's entry boxes (some laid on the diagram), the output pane, a
 * strip of plane buttons and machine fields, and the two push buttons. Every place is given in
 * twips and converted with px. boxes_ maps each box number to its QLineEdit. generate() reads
 * those boxes in the form's read order and passes their texts, the plane code and the shared frame
 * services to kavro::generate. It then shows any pane text the outcome carries and, when the
 * outcome is not Done, its message.
 */
#include "frame/window/operation_window.h"

#include "frame/generate.h"
#include "frame/window/program_pane.h"
#include "frame/window/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

namespace kavro {

namespace {

// The parameter diagram: four panels, each an SVG resource, in two rows
// on a white ground, split where the form's dividers stand.
class Diagram : public QWidget {
public:
    // One renderer per panel name, each parented to the widget. A resource that fails to load
    // still gives a renderer, but one that is not valid.
    Diagram(const DiagramPanels& panels, QWidget* parent) : QWidget(parent), panels_(panels)
    {
        for (std::size_t i = 0; i < panels.names.size(); ++i) {
            const QString path = QStringLiteral(":/diagrams/%1.svg").arg(QString::fromUtf8(panels.names[i]));
            renderers_[i] = new QSvgRenderer(path, this);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Each panel reaches one pixel over its dividers so that the
        // panels' border lines meet.
        const double upper = px(panels_.upperDivider), lower = px(panels_.lowerDivider), middle = px(panels_.middle);
        const double w = width(), h = height();
        // Upper-left and upper-right split at the upper divider above the middle, and lower-left
        // and lower-right split at the lower divider below it. For example, an upper divider of
        // 3000 twips is 200 px: the first panel spans 0 to 201 and the second starts at 199.
        const QRectF quadrants[4] = {
            {0.0, 0.0, upper + 1, middle + 1},
            {upper - 1, 0.0, w - upper + 1, middle + 1},
            {0.0, middle - 1, lower + 1, h - middle + 1},
            {lower - 1, middle - 1, w - lower + 1, h - middle + 1},
        };
        // A panel whose SVG did not load leaves its quadrant white.
        for (int i = 0; i < 4; ++i)
            if (renderers_[i]->isValid())
                renderers_[i]->render(&painter, quadrants[i]);
    }

private:
    const DiagramPanels& panels_;
    QSvgRenderer* renderers_[4] = {};
};

// A rectangle outline two pixels wide that takes no input.
class Shape : public QWidget {
public:
    Shape(const QRect& r, QWidget* parent) : QWidget(parent)
    {
        setGeometry(r);
        // Clicks pass through to the controls beneath, since the frame only outlines a group of
        // them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 2));
        // Inset by one pixel because the two-pixel pen is centred on the path, which keeps the
        // whole stroke inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

QRect twipRect(int x, int y, int w, int h)
{
    // Each value is divided by 15 and truncated on its own. For example, (240, 5760, 735, 255)
    // becomes (16, 384, 49, 17).
    return {px(x), px(y), px(w), px(h)};
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& tooltip, const QString& text, QRect r)
{
    // Created as a child of parent, so Qt owns and deletes it.
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setToolTip(tooltip);
    box->setGeometry(r);
    return box;
}

constexpr int kStripTop = 5760; // the upper row of the strip, twips
constexpr int kStripLower = 6120; // its lower row

} // namespace

OperationWindow::OperationWindow(const FormDescription& form, QWidget* parent)
    : QWidget(parent, kFormWindowFlags), form_(form)
{
    const FormWindow& window = form.window;
    setUpFormWindow(*this, form.name, window.caption, window.background);

    // The client area: the outer width less the side borders; the full
    // outer height, so that the strip under the diagram shows whole.
    const QSize client(px(window.width) - 8, px(window.height));
    // A fixed border forbids resizing. Any other border only sets the starting size.
    if (window.border == Border::Fixed)
        setFixedSize(client);
    else
        resize(client);

    auto* diagram = new Diagram(window.panels, this);
    diagram->setObjectName(QString::fromUtf8(window.diagramName));
    // The diagram's rectangle is shared by all forms, while its panels and name come from the
    // form.
    diagram->setGeometry(twipRect(kDiagramPlace.x, kDiagramPlace.y, kDiagramPlace.w, kDiagramPlace.h));

    for (const BoxDesc& b : form.boxes) {
        // A box on the diagram is the diagram's child, so its place counts from the diagram's
        // top-left corner, not the window's.
        QWidget* parentWidget = b.onDiagram ? static_cast<QWidget*>(diagram) : this;
        // boxes_ is keyed by box number. A null default text gives an empty box.
        boxes_[b.number] = makeBox(parentWidget, QStringLiteral("Text%1").arg(b.number),
                                   QString::fromUtf8(b.tooltip), QString::fromUtf8(b.defaultText ? b.defaultText : ""),
                                   twipRect(b.place.x, b.place.y, b.place.w, b.place.h));
    }

    // The output pane carries the object name Text1 but is kept apart from boxes_, and generate
    // never reads it.
    pane_ = new ProgramPane(this);
    pane_->setObjectName(QStringLiteral("Text1"));
    pane_->setGeometry(twipRect(window.paneX, 120, 3855, 5415));

    // The strip is built after the boxes and before the buttons. Creation order is also the
    // default tab order among the window's children.
    buildStrip();

    auto* kod = new QPushButton(QStringLiteral("G KOD"), this);
    kod->setObjectName(QStringLiteral("KOD"));
    kod->setGeometry(twipRect(window.kodX, kStripTop, 1455, 615));
    connect(kod, &QPushButton::clicked, this, &OperationWindow::generate);

    auto* back = new QPushButton(QString::fromUtf8(window.backCaption), this);
    back->setObjectName(QStringLiteral("ANAMENU"));
    back->setGeometry(twipRect(window.backX, kStripTop, 2055, 615));
    connect(back, &QPushButton::clicked, this, &OperationWindow::backRequested);
    // Called only after both push buttons exist, because settleOnDesktop makes every push button
    // found at that moment auto-default. From then on a close request clicks back.
    settleOnDesktop(*this, *back);

    // Placement comes after the size is set, since centring works from the window's frame size.
    switch (window.opening.where) {
    case Opening::Where::Centred:
        centreOnScreen(*this);
        break;
    case Opening::Where::FixedPlace:
        move(px(window.opening.x), px(window.opening.y));
        break;
    // The window system chooses the place.
    case Opening::Where::WindowSystem:
        break;
    }
}

void OperationWindow::buildStrip()
{
    // The plane buttons, one group: none selected when the form opens.
    struct PlaneButton {
        const char* name;
        const char* caption;
        const char* tooltip;
        int x, y, w;
    };
    // The order here fixes the plane code: planeCode returns the checked index plus one, so the
    // first entry is 1 and the last is 5.
    static const PlaneButton buttons[5] = {
        {"G17", "G17 ", "XY DÜZLEMİ +", 240, kStripTop, 735},
        {"G18ARTI", "G18 ( + )", "XZ DÜZLEMİ +", 1080, kStripTop, 975},
        {"G18EKSİ", "G18 ( - )", "XZ DÜZLEMİ -", 1080, kStripLower, 975},
        {"G19ARTI", "G19 ( + )", "YZ DÜZLEMİ +", 2280, kStripTop, 975},
        {"G19EKSİ", "G19 ( - )", "YZ DÜZLEMİ -", 2280, kStripLower, 975},
    };
    // All five are children of the window, so Qt's auto-exclusive radio buttons act as one group.
    // None is checked until the user picks one.
    for (int i = 0; i < 5; ++i) {
        const PlaneButton& b = buttons[i];
        auto* radio = new QRadioButton(QString::fromUtf8(b.caption), this);
        radio->setObjectName(QString::fromUtf8(b.name));
        radio->setToolTip(QString::fromUtf8(b.tooltip));
        radio->setGeometry(twipRect(b.x, b.y, b.w, 255));
        radio->setStyleSheet(QStringLiteral("QRadioButton { background-color: rgb(255,192,255); spacing: 2px; }"
                                            "QRadioButton::indicator { width: 11px; height: 11px; }"));
        planes_[i] = radio;
    }
    // A further option button in the plane buttons' group (a child of the
    // window like them): selecting it clears the plane choice. It keeps the
    // default colours, so it covers its place with the button face (its
    // palette's button colour, which the window's background leaves as it
    // is) rather than letting the diagram under it show through.
    if (const auto& option = form_.window.planeGroupOption) {
        auto* radio = new QRadioButton(QString::fromUtf8(option->caption), this);
        radio->setObjectName(QString::fromUtf8(option->name));
        const Place& p = option->place;
        radio->setGeometry(twipRect(p.x, p.y, p.w, p.h));
        radio->setBackgroundRole(QPalette::Button);
        radio->setAutoFillBackground(true);
    }

    // The machine fields, each with its label 1320 twips to its left.
    const Rgb cyan{192, 255, 255}, green{192, 255, 192};
    struct Field {
        int number;
        const char* label;
        const char* caption;
        const char* tooltip;
        int x, y;
        Rgb colour;
    };
    std::vector<Field> fields;
    // With a cut-direction field, coolant moves down to the lower row beneath it. Without one,
    // coolant takes the upper row alone.
    if (form_.hasCutDirection()) {
        fields.push_back({CutDirection, "Label1", "KESME YÖNÜ", "0=SAĞ ,1=SOL", 4920, kStripTop, cyan});
        fields.push_back({Coolant, "Label4", "SU AÇ", "1=SU AÇ", 4920, kStripLower, cyan});
    } else {
        fields.push_back({Coolant, "Label4", "SU AÇ", "1=SU AÇ", 4920, kStripTop, cyan});
    }
    fields.push_back({SpindleDirection, "Label2", "İŞ MİLİ YÖNÜ", "0=SAĞ DÖN , 1=SOLA DÖN", 7680, kStripTop, green});
    fields.push_back({SpindleSpeed, "Label3", "İŞ MİLİ DEVİRİ", "S = 100 ~ 2000", 7680, kStripLower, green});
    // Each label starts 1320 twips left of its box and is 1215 twips wide, which leaves a 105-twip
    // gap. For a box at x 4920, the label spans 3600 to 4815.
    for (const Field& f : fields) {
        auto* label = new QLabel(QString::fromUtf8(f.caption), this);
        label->setObjectName(QString::fromUtf8(f.label));
        label->setGeometry(twipRect(f.x - 1320, f.y, 1215, 255));
        label->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour(f.colour).name()));
        // The default text comes from the form, not from this table. Storing the box under its
        // number is what lets generate read it.
        boxes_[f.number] = makeBox(this, QStringLiteral("Text%1").arg(f.number), QString::fromUtf8(f.tooltip),
                                   QString::fromStdString(form_.defaultText(f.number)),
                                   twipRect(f.x, f.y, 1095, 285));
    }

    auto* plane = new Shape(twipRect(120, 5640, 3255, 855), this);
    plane->setObjectName(QStringLiteral("Shape1"));
    // The middle frame is one row tall (495 twips) when the form's first fields are the coolant
    // row alone, and two rows (855) otherwise.
    auto* first = new Shape(twipRect(3480, 5640, 2655, form_.window.firstFields == FirstFieldFrame::CoolantOneRow ? 495 : 855), this);
    first->setObjectName(QStringLiteral("Shape2"));
    auto* second = new Shape(twipRect(6240, 5640, 2655, 855), this);
    second->setObjectName(QStringLiteral("Shape3"));
    // Sends the frames behind their sibling controls so the buttons and fields draw over them.
    for (Shape* s : {plane, first, second})
        s->lower();
}

QLineEdit* OperationWindow::box(int number) const
{
    const auto it = boxes_.find(number);
    // Null for a number the window made no box for.
    return it == boxes_.end() ? nullptr : it->second;
}

QString OperationWindow::paneText() const
{
    return pane_->text();
}

int OperationWindow::planeCode() const
{
    for (int i = 0; i < 5; ++i)
        if (planes_[i]->isChecked())
            return i + 1;
    return 0;
}

void OperationWindow::setPane(std::string&& text)
{
    pane_->setProgramText(std::move(text));
}

void OperationWindow::generate()
{
    BoxTexts texts;
    // box(number) is dereferenced without a check, so every number in readOrder must have a box in
    // boxes_.
    for (int number : form_.readOrder())
        texts[number] = box(number)->text().toStdString();
    FrameServices& services = frameServices();
    // The plane code is 0 when no plane button is checked.
    Outcome outcome = kavro::generate(form_, texts, planeCode(), services.drive(), services.starter);
    // The pane is replaced only when the outcome carries text. An outcome without any leaves the
    // earlier text in place.
    if (outcome.pane)
        setPane(std::move(*outcome.pane));
    // A Done outcome shows no message, and nothing is shown when no message service is set.
    if (outcome.kind != Outcome::Done && services.messages)
        services.messages->show(QString::fromStdString(outcome.message));
}

} // namespace kavro
