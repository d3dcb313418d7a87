#pragma once

#include <QDialog>

namespace rixam::gui {

// The about box: who Rix is, the version, and OK.
class Form9 final : public QDialog {
    Q_OBJECT

public:
    explicit Form9(QWidget* parent = nullptr);
};

}  // namespace rixam::gui
