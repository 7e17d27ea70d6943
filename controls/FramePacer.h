#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Keeps a widget's repaints to the pace of the screen: a request repaints at
// once (through update()) when the last repaint is a frame ago, otherwise
// once when that frame has passed. Many requests within a frame make one
// repaint, however fast the widget's content changes.
class FramePacer : public QObject {
    Q_OBJECT

public:
    explicit FramePacer(QWidget* widget);

    void request();
    // The length of a frame in milliseconds; by default that of the
    // widget's screen.
    void setFrameInterval(int milliseconds) { frameMs_ = milliseconds; }
    int frameInterval() const;
    bool isWaiting() const { return timer_.isActive(); }

private:
    void Repaint();

    QWidget* widget_;
    QTimer timer_;
    QElapsedTimer sinceRepaint_;
    int frameMs_ = 0; // 0: from the screen
};
