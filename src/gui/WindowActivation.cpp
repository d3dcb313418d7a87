/*
 * Filters a window's activation events so that a box opening and closing over it counts as no
 * change: the flag set on deactivation is used up by the next activation.
 */
#include "WindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace rixam::gui {

namespace {

bool isBox(const QWidget* widget)
{
    return qobject_cast<const QMessageBox*>(widget) != nullptr || qobject_cast<const QInputDialog*>(widget) != nullptr
           || qobject_cast<const QFileDialog*>(widget) != nullptr;
}

}  // namespace

WindowActivation::Change WindowActivation::onEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (m_coveredByBox) {
            m_coveredByBox = false;
            return Change::None;
        }
        return Change::Activated;
    case QEvent::WindowDeactivate:
        // Without a modal widget the pointer is null, the casts in isBox fail and the deactivation
        // counts as real.
        if (isBox(QApplication::activeModalWidget())) {
            m_coveredByBox = true;
            return Change::None;
        }
        return Change::Deactivated;
    default:
        return Change::None;
    }
}

}  // namespace rixam::gui
