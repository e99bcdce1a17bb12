#pragma once

#include <QPushButton>

#include <cstdint>
#include <functional>
#include <optional>

// A push button that reports the moment it goes down: a mouse press, or
// Space while it has the focus (auto-repeat ignored), with the timestamp of
// that input event. A press without an input event (an assistive tool's
// action) reports no timestamp.
class CPressButton : public QPushButton {
public:
    explicit CPressButton(QWidget* parent = nullptr);

    std::function<void(std::optional<std::int64_t> inputTime)> onPressed;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<std::int64_t> m_inputTime;  // set only while an input event presses
};
