// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>

class QToolButton;

// A spin box as a text box for a whole number, with two small step buttons
// (up above down) inside its right edge.
//
// Typing lets through only digits, '+', '-' and the decimal separator; any
// other character, Enter included, is refused with a beep. Pasting is not
// filtered, so the text may be anything, and of any length. The Up and Down
// keys and the buttons step the number by the increment and keep it within
// min..max; a text that is not a number steps from min. When the box loses
// the focus (or is disabled while it has it), a number outside min..max is
// replaced by the nearer bound; any other text is left as it is.
class SpinEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int minValue() const { return minValue_; }
    void setMinValue(int value) { minValue_ = value; }
    int maxValue() const { return maxValue_; }
    void setMaxValue(int value) { maxValue_ = value; }
    int increment() const { return increment_; }
    void setIncrement(int increment) { increment_ = increment; }

    // The number in the text, or minValue when the text is not a number.
    int value() const;
    // Writes the number as the text, as it is: the range applies when
    // stepping and when the box loses the focus.
    void setValue(int value);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // Replaces the beep for refused characters (an empty function restores
    // the system beep); lets tests count the beeps.
    static void setBeepHook(std::function<void()> hook);

signals:
    // Every key press that reaches the box, before the box acts on it; for
    // Up and Down after the step.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepBy(int delta);
    void bound();
    void placeButtons();
    static bool accepts(const QString& typed);
    static void beep();

    int minValue_ = 0;
    int maxValue_ = 100;
    int increment_ = 1;
    // The box is its window's focus widget: set on focus in, cleared when the
    // focus moves to another widget (not when the window is left or a popup
    // opens, as the box gets the focus back afterwards).
    bool holdsFocus_ = false;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};
