#include "tempo_result_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

#include "program_icon.h"

namespace {

// Where a box of `size` stands beside `window` without covering it: to its
// right, else its left, else below, else above, slid along that side to stay
// on `screen`. Where none fits, to the right, held on the screen.
QPoint BesidePosition(const QRect& window, const QSize& size, const QRect& screen) {
    const int top = qBound(screen.top(), window.top(), screen.bottom() + 1 - size.height());
    const int left = qBound(screen.left(), window.left(), screen.right() + 1 - size.width());
    const QPoint sides[] = {
        {window.right() + 1, top},
        {window.left() - size.width(), top},
        {left, window.bottom() + 1},
        {left, window.top() - size.height()},
    };
    for (const QPoint& p : sides) {
        const QRect box(p, size);
        if (screen.contains(box) && !box.intersects(window)) return p;
    }
    return {qBound(screen.left(), sides[0].x(), screen.right() + 1 - size.width()), top};
}

}  // namespace

CTempoResultDlg::CTempoResultDlg(const QString& fileName, const DetectedTempo& tempo, CTempoReadout::UseTempo use,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tempo of ") + fileName);
    setWindowIcon(LoadProgramIcon());

    auto* layout = new QVBoxLayout(this);
    // The box fits what it shows, and grows with it: a tempo moved up
    // several octaves has more digits.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* readout = new CTempoReadout(tempo, std::move(use), this);
    layout->addWidget(readout);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAccessibleName(QStringLiteral("Close"));
    // Enter closes the box wherever the focus is, as Esc does; Space
    // presses the focused button.
    close->setAutoDefault(false);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(close);
    layout->addLayout(closing);

    readout->FocusFirstUse();
    if (parent) PlaceBeside(*parent->window());
}

// The box shows what it hands over to the window's fields: they stay in sight.
void CTempoResultDlg::PlaceBeside(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    adjustSize();
    // The box's frame is not known before it shows; the window's is the best guess.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    move(BesidePosition(window.frameGeometry(), size() + frame, screen->availableGeometry()));
}
