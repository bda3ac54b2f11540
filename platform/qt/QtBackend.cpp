#include "platform/qt/QtBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/forms/Form.h"
#include "platform/qt/Bound.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/PicturePainter.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/WindowFrame.h"

namespace vek::qt {

namespace {
constexpr int kFallbackScreenWidth = 1024;
constexpr int kFallbackScreenHeight = 768;

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case forms::msgbox::Critical:
            return QMessageBox::Critical;
        case forms::msgbox::Question:
            return QMessageBox::Question;
        case forms::msgbox::Exclamation:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QRect ScreenGeometry() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry();
    return QRect(0, 0, kFallbackScreenWidth, kFallbackScreenHeight);
}

FormWindow* WindowOf(QWidget* widget) { return dynamic_cast<FormWindow*>(widget->window()); }

// Not every window manager keeps a dialog above its owner (twm raises the
// owner over it at a click on the owner's title bar). The dialog would then
// hide while it keeps every click from the window in front. A window of ours
// that the server shows where the modal dialog stands has come over it: the
// dialog comes forward again.
void KeepModalInFront(QWindow* window, const QExposeEvent& expose) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->windowHandle() == window || !window->isVisible()) return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion shown = expose.region().translated(window->mapToGlobal(QPoint(0, 0)));
    QT_WARNING_POP
    if (shown.intersects(modal->frameGeometry())) modal->raise();
}
}  // namespace

QtBackend::QtBackend() {
    SetUpFonts();
    // The program ends through the forms, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString platform = QGuiApplication::platformName();
    // Until a window has shown with its frame, guess a title bar and borders;
    // the headless platforms draw none.
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        frameExtra_ = QSize(8, 30);
    qApp->installEventFilter(this);
}

QtBackend::~QtBackend() {
    if (qApp) qApp->removeEventFilter(this);
}

std::unique_ptr<forms::FormPeer> QtBackend::CreatePeer(forms::Form& form) {
    return std::make_unique<QtFormPeer>(*this, form);
}

int QtBackend::MessageBox(const forms::MessageBoxRequest& request) {
    // A box belongs to the window it follows only when that window is on the
    // screen. Before the program's first window shows (an error at start-up)
    // it is an ordinary window of its own, which the taskbar lists, and not a
    // dialog of Qt's hidden leader window.
    QWidget* parent = nullptr;
    if (request.owner) {
        if (auto* peer = dynamic_cast<QtFormPeer*>(request.owner->Peer()))
            if (peer->Window()->isVisible()) parent = peer->Window();
    }
    QString title = ToQString(request.title);
    if (title.isEmpty()) title = QGuiApplication::applicationDisplayName();
    QMessageBox box(IconOf(request.style), title, WithLineBreaks(request.prompt), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Some desktop themes put an icon on every dialog button; a message box's OK carries only its text.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    const FrameParts parts = MessageBoxParts();
    box.setWindowFlags(WindowFlagsFor(parts, parent != nullptr));
    box.winId();
    WriteMotifHints(box, parts);
    box.exec();
    // As a closing dialog does: the keyboard goes back to the owner, which some
    // window managers would leave without it.
    if (parent && parent->isVisible() && !parent->isMinimized()) parent->activateWindow();
    return forms::msgbox::Ok;
}

int QtBackend::ScreenWidth() const { return forms::ToTwips(ScreenGeometry().width()); }
int QtBackend::ScreenHeight() const { return forms::ToTwips(ScreenGeometry().height()); }

void QtBackend::EndProgram(int exitCode) {
    // At once: no window closes on its own terms, no timer fires again, and
    // nothing else runs; the files are already closed.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

const QPixmap& QtBackend::Pixmap(const forms::PictureStore& store, forms::Picture picture) {
    const auto key = std::make_pair(&store, picture);
    auto it = pixmaps_.find(key);
    if (it == pixmaps_.end())
        it = pixmaps_.emplace(key, QPixmap::fromImage(PaintPicture(store.Get(picture)))).first;
    return it->second;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        KeepModalInFront(static_cast<QWindow*>(watched), static_cast<QExposeEvent&>(*event));
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress) {
        FormWindow* window = WindowOf(widget);
        if (!window || !window->Peer()) return false;
        // A key travels up to the parents when a widget leaves it: see it once.
        QWidget* focus = QApplication::focusWidget();
        if (widget != focus && !(focus == nullptr && widget == window)) return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        forms::Form& form = window->Peer()->GetForm();
        const int code = VirtualKeyCode(key);
        if (code != 0 && form.RaiseKeyDown(code, ShiftMask(key))) return true;
        // The handler may have closed the form: the key then goes nowhere.
        if (!window->Peer()) return true;
        // Text boxes route their characters through the preview themselves.
        const QString text = key.text();
        if (form.KeyPreview() && text.size() == 1 && text[0].unicode() != 0x7f &&
            dynamic_cast<TextBoxWidget*>(widget) == nullptr) {
            if (form.PreviewKeyPress(text[0].unicode()) == 0 || !window->Peer()) return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // The person moved the focus: the model's active control follows.
        auto* bound = dynamic_cast<Bound*>(widget);
        if (!bound || !bound->Peer() || !bound->BoundControl()) return false;
        forms::Control* control = bound->BoundControl();
        forms::Form& form = bound->Peer()->GetForm();
        if (control->CanFocus() && form.ActiveControl() != control) form.Focus(control);
    }
    return false;
}

}  // namespace vek::qt
