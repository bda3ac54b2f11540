#pragma once
// The Qt6 Widgets backend of the forms model: a real window per loaded form,
// message boxes, the screen size and the end of the program.
// A QApplication must exist before the backend is made.
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <map>
#include <memory>
#include <utility>

#include "platform/forms/Backend.h"
#include "platform/forms/Picture.h"

namespace vek::qt {

class QtBackend : public QObject, public forms::Backend {
public:
    QtBackend();
    ~QtBackend() override;

    std::unique_ptr<forms::FormPeer> CreatePeer(forms::Form& form) override;
    int MessageBox(const forms::MessageBoxRequest& request) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    [[noreturn]] void EndProgram(int exitCode) override;

    // The pixmap of a picture, painted once per picture.
    const QPixmap& Pixmap(const forms::PictureStore& store, forms::Picture picture);

    // What the window manager adds around a client area (title bar, borders):
    // measured on a shown window, guessed before one has shown.
    QSize FrameExtra() const { return frameExtra_; }
    void NoteFrameExtra(QSize extra) { frameExtra_ = extra; }

protected:
    // Keys go to the form first (key preview, menu shortcuts); focus changes
    // the person makes go back to the model.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<std::pair<const forms::PictureStore*, forms::Picture>, QPixmap> pixmaps_;
    QSize frameExtra_;
};

}  // namespace vek::qt
