#pragma once
// The widgets that hold controls: a form's client area, picture boxes and
// frames. Each paints its labels, images, shapes and lines itself, beneath
// its windowed children, and passes clicks on them to the model.
#include <QGroupBox>
#include <QWidget>

#include "platform/qt/Bound.h"

namespace vek::qt {

// Press and release on the same label or image make its click.
class ClickTracker {
public:
    void Press(Bound& container, QMouseEvent* event);
    void Release(Bound& container, QMouseEvent* event);

private:
    forms::Control* pressed_ = nullptr;
};

class ClientArea : public QWidget, public Bound {
public:
    explicit ClientArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker clicks_;
};

class PictureBoxWidget : public QWidget, public Bound {
public:
    explicit PictureBoxWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker clicks_;
};

class FrameWidget : public QGroupBox, public Bound {
public:
    explicit FrameWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker clicks_;
};

}  // namespace vek::qt
