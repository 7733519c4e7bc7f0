#pragma once

#include "frame/form.h"
#include "frame/window/form_window.h"

#include <QWidget>

#include <map>

class QLineEdit;
class QRadioButton;

namespace kavro {

class ProgramPane;

// The window of one operation form, built from its description: the
// parameter diagram with the boxes over it, the plane buttons and machine
// fields in the strip below, the output pane, "G KOD" and the back button.
class OperationWindow : public QWidget {
    Q_OBJECT
public:
    explicit OperationWindow(const FormDescription& form, QWidget* parent = nullptr);

    const FormDescription& form() const { return form_; }
    QLineEdit* box(int number) const;
    // The output pane's text as the program writer made it (CR LF lines).
    QString paneText() const;
    // 1 to 5 for the selected plane button, 0 when none is selected.
    int planeCode() const;

public slots:
    // The Click of "G KOD": the form's generate sequence.
    void generate();

signals:
    // The Click of the back button.
    void backRequested();

private:
    void buildStrip();
    void setPane(std::string&& text);

    const FormDescription& form_;
    std::map<int, QLineEdit*> boxes_;
    QRadioButton* planes_[5] = {};
    ProgramPane* pane_ = nullptr;
};

} // namespace kavro
