#pragma once
// The Qt side of one loaded form: a top-level window with a menu bar and a
// client area, a widget per windowed control, and the graphical controls
// painted by their containers. Mirrors every change of the model and hands
// what the person does back to it.
#include <QSize>
#include <QWidget>
#include <unordered_map>

#include "platform/forms/Backend.h"
#include "platform/forms/Form.h"
#include "platform/qt/MenuMirror.h"

class QKeyEvent;

namespace vek::qt {

class ClientArea;
class FormWindow;
class QtBackend;

class QtFormPeer : public forms::FormPeer {
public:
    QtFormPeer(QtBackend& backend, forms::Form& form);
    ~QtFormPeer() override;
    QtFormPeer(const QtFormPeer&) = delete;
    QtFormPeer& operator=(const QtFormPeer&) = delete;

    void FormChanged() override;
    void ControlAdded(forms::Control& control) override;
    void ControlRemoved(forms::Control& control) override;
    void ControlChanged(forms::Control& control) override;
    void ControlRaised(forms::Control& control) override;
    void FocusChanged(forms::Control* control) override;
    void MenuChanged(forms::Menu& menu) override;
    void Show(bool modal) override;
    void Hide() override;

    forms::Form& GetForm() const { return form_; }
    QtBackend& Backend() const { return backend_; }
    FormWindow* Window() const { return window_; }
    QWidget* Client() const;
    // The widget of a windowed control; nullptr for a graphical one.
    QWidget* WidgetOf(const forms::Control* control) const;
    bool Knows(const forms::Control* control) const { return entries_.count(control) != 0; }

    // From the window.
    void CloseRequested();
    void WindowPlaced();
    void WindowStateChanged();
    void ClientResized();
    // The window has a new native window: it gets the frame's hints.
    void WriteFrameHints();

private:
    struct Entry {
        QWidget* widget = nullptr;                  // windowed controls only
        const forms::Control* container = nullptr;  // where it was last shown
        bool pending = false;                       // added, not yet mirrored
    };
    struct Placement {
        int left = 0, top = 0, width = 0, height = 0, clientWidth = 0, clientHeight = 0;
        forms::BorderStyle border = forms::BorderStyle::Sizable;
        bool operator==(const Placement&) const = default;
    };
    // Our own writes into the model come back as change reports; they are ours.
    struct Writing {
        explicit Writing(QtFormPeer& peer) : peer_(peer), was_(peer.writing_) { peer_.writing_ = true; }
        ~Writing() { peer_.writing_ = was_; }
        QtFormPeer& peer_;
        bool was_;
    };

    QWidget* ContainerWidget(const forms::Control* container) const;
    void CreateWidget(forms::Control& control, Entry& entry);
    void Sync(forms::Control& control, Entry& entry);
    void SyncWindowed(forms::Control& control, Entry& entry);
    void SyncPending();
    void Restack(QWidget* parent);
    void ApplyTabOrder();
    void ApplyFlags();
    void ApplyState();
    void Dock(forms::Control& box, QWidget* widget);

    Placement ModelPlacement() const;
    bool Fixed() const;
    QSize FrameExtra() const;
    QSize ControlsExtent() const;
    QSize RequiredClientSize() const;
    void ApplyGeometry();
    void ResizeTo(QSize client);
    void UpdateClientSize();
    void ReportSize();

    QtBackend& backend_;
    forms::Form& form_;
    FormWindow* window_ = nullptr;
    ClientArea* client_ = nullptr;
    MenuMirror menus_;
    std::unordered_map<const forms::Control*, Entry> entries_;
    bool ready_ = false;
    bool writing_ = false;
    bool syncPosted_ = false;
    Placement applied_{-1, -1, -1, -1, -1, -1, forms::BorderStyle::None};
    QSize clientApplied_;
    Qt::WindowFlags flagsApplied_;
    // A modal form is a dialog window, kept above its owner by the window manager.
    bool dialog_ = false;
    forms::WindowState stateApplied_ = forms::WindowState::Normal;
};

}  // namespace vek::qt
