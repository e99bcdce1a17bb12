#pragma once

#include <QWidget>

class QLineEdit;

// Up and down arrows beside a buddy edit, as a spin control with wrap and
// arrow keys: every position set and every step writes the position into
// the buddy as decimal text, but only when the buddy's text differs, and
// that write raises the buddy's change notification.
class CArrowsWidget : public QWidget {
public:
    explicit CArrowsWidget(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);  // Up and Down in the buddy step too
    void SetRange(int lower, int upper);
    void SetPos(int pos);             // clamped to the range
    int GetPos() const { return m_pos; }
    int GetLower() const { return m_lower; }
    int GetUpper() const { return m_upper; }
    void Step(int delta);             // wraps past either limit

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Part { None, Up, Down };
    void MoveTo(int pos);
    Part PartAt(QPoint pos) const;
    QRect PartRect(Part part) const;

    QLineEdit* m_buddy = nullptr;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    Part m_pressed = Part::None;
};

// The window's handle on an arrows widget, attached by DDX_Control.
class CSpinButtonCtrl {
public:
    void Attach(CArrowsWidget* arrows) { m_arrows = arrows; }
    void SetRange(int lower, int upper) { m_arrows->SetRange(lower, upper); }
    void SetPos(int pos) { m_arrows->SetPos(pos); }
    int GetPos() const { return m_arrows->GetPos(); }

private:
    CArrowsWidget* m_arrows = nullptr;
};
