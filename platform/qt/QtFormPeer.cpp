#include "platform/qt/QtFormPeer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/qt/ContainerWidgets.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/GraphicalControls.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WindowFrame.h"

namespace vek::qt {

namespace {
using forms::ControlKind;
using forms::ToPixels;
using forms::ToTwips;

// Room left beyond the right-most and lowest control of a dialog.
constexpr int kDialogMargin = 6;
// Stands in for a MaxLength of 0 or less; it is also QLineEdit's own default limit.
constexpr int kNoMaxLength = 32767;

// The kind is tested first because the cast is valid for a PictureBox alone.
bool IsDocked(const forms::Control& c) {
    return c.Kind() == ControlKind::PictureBox && static_cast<const forms::PictureBox&>(c).AlignBottom();
}

// A cross-cast from the widget to its Bound side. It gives null for a null widget, so entries of
// graphical controls can be passed in too.
Bound* BoundOf(QWidget* widget) { return dynamic_cast<Bound*>(widget); }

// Option buttons and check boxes get at least the height of their text.
QRect TextControlRect(const forms::Control& c, const QFont& font) {
    QRect rect = PixelRect(c);
    // With a top of 100, a height of 13 and 18 needed, the top moves up by 5 / 2 = 2 to 98 and the
    // box ends at 116 instead of 113. setTop keeps the bottom edge and so changes the height,
    // which is why setHeight comes second.
    const int needed = QFontMetrics(font).height() + 2;
    if (rect.height() < needed) {
        rect.setTop(rect.top() - (needed - rect.height()) / 2);
        rect.setHeight(needed);
    }
    return rect;
}
}  // namespace

QtFormPeer::QtFormPeer(QtBackend& backend, forms::Form& form) : backend_(backend), form_(form) {
    window_ = new FormWindow();
    window_->Bind(this, nullptr);
    client_ = new ClientArea(window_);
    client_->Bind(this, nullptr);
    window_->SetParts(menus_.Build(form_, window_), client_);

    // Graphical controls get an entry as well, so that Knows finds them. A control listed before
    // its container lands in the client area for now; the Sync pass below moves it once all
    // widgets exist.
    for (forms::Control* c : form_.Controls()) {
        Entry& entry = entries_[c];
        if (!c->IsGraphical()) CreateWidget(*c, entry);
    }
    for (forms::Control* c : form_.Controls()) Sync(*c, entries_[c]);
    // Creation order need not match the model's stacking, so the client area and then each
    // possible container are put in order.
    Restack(client_);
    for (auto& [control, entry] : entries_)
        if (entry.widget &&
            (control->Kind() == ControlKind::Frame || control->Kind() == ControlKind::PictureBox))
            Restack(entry.widget);
    // Until now UpdateClientSize and FormChanged returned early, which spares a resize for each
    // control synced above. The first real FormChanged then sets title, icon, flags, geometry and
    // state in one go.
    ready_ = true;
    FormChanged();
}

QtFormPeer::~QtFormPeer() {
    // The widgets outlive the peer until the event loop deletes them, so their ties to it are cut
    // first.
    for (auto& [control, entry] : entries_)
        if (Bound* bound = BoundOf(entry.widget)) bound->Unbind();
    client_->Unbind();
    window_->Unbind();
    window_->hide();
    // We may be inside one of the window's own handlers: delete it afterwards.
    window_->deleteLater();
}

QWidget* QtFormPeer::Client() const { return client_; }

QWidget* QtFormPeer::WidgetOf(const forms::Control* control) const {
    auto it = entries_.find(control);
    return it == entries_.end() ? nullptr : it->second.widget;
}

// Falls back to the client area when the container is null, unknown or has no widget. The pointer
// serves as a lookup key and is not dereferenced, so it may name a control that is already gone.
QWidget* QtFormPeer::ContainerWidget(const forms::Control* container) const {
    if (container) {
        if (QWidget* widget = WidgetOf(container)) return widget;
    }
    return client_;
}

// Reads nothing but the control's kind and container, which is what lets ControlAdded call it on a
// half-built control. The new widget is held through two pointers, since Bind belongs to Bound and
// the entry needs the QWidget.
void QtFormPeer::CreateWidget(forms::Control& control, Entry& entry) {
    QWidget* parent = ContainerWidget(control.Container());
    QWidget* widget = nullptr;
    Bound* bound = nullptr;
    switch (control.Kind()) {
        case ControlKind::CommandButton: {
            auto* w = new ButtonWidget(parent);
            widget = w, bound = w;
            break;
        }
        case ControlKind::TextBox: {
            auto* w = new TextBoxWidget(parent);
            widget = w, bound = w;
            break;
        }
        case ControlKind::OptionButton: {
            auto* w = new OptionWidget(parent);
            widget = w, bound = w;
            break;
        }
        case ControlKind::CheckBox: {
            auto* w = new CheckWidget(parent);
            widget = w, bound = w;
            break;
        }
        case ControlKind::Frame: {
            auto* w = new FrameWidget(parent);
            widget = w, bound = w;
            break;
        }
        case ControlKind::PictureBox: {
            auto* w = new PictureBoxWidget(parent);
            widget = w, bound = w;
            break;
        }
        default:
            return;
    }
    bound->Bind(this, &control);
    entry.widget = widget;
    entry.container = control.Container();
}

void QtFormPeer::ControlAdded(forms::Control& control) {
    // Called while the control is still being built: only its kind and
    // container can be read yet. The rest follows once it is complete.
    Entry& entry = entries_[&control];
    // Stays set until ControlChanged handles the control, be it through a normal report or through
    // SyncPending.
    entry.pending = true;
    if (!control.IsGraphical()) {
        CreateWidget(control, entry);
        // An explicit hide keeps Qt from showing the widget along with its parent; SyncWindowed
        // sets the real visibility later.
        entry.widget->hide();
    }
    // One queued call serves every control added before the event loop runs again. It is tied to
    // the window and asks it for its peer, so it does nothing if the peer has gone in the
    // meantime.
    if (!syncPosted_) {
        syncPosted_ = true;
        QMetaObject::invokeMethod(
            window_,
            [w = window_] {
                if (QtFormPeer* peer = w->Peer()) peer->SyncPending();
            },
            Qt::QueuedConnection);
    }
}

void QtFormPeer::SyncPending() {
    // Cleared before the work, so that a control added during the sync posts a new call.
    syncPosted_ = false;
    // Gathered first because syncing can write to the model, and the loop over its control list
    // should be finished by then.
    std::vector<forms::Control*> pending;
    for (forms::Control* c : form_.Controls()) {
        auto it = entries_.find(c);
        if (it != entries_.end() && it->second.pending) pending.push_back(c);
    }
    for (forms::Control* c : pending) ControlChanged(*c);
}

void QtFormPeer::ControlRemoved(forms::Control& control) {
    // The control is being destroyed: only its address is of use now.
    auto it = entries_.find(&control);
    if (it == entries_.end()) return;
    QWidget* widget = it->second.widget;
    // Copied out because the entry that holds it is erased on the next line.
    const forms::Control* container = it->second.container;
    entries_.erase(it);
    if (widget) {
        // Windowed children must not go down with their container's widget.
        for (auto& [c, entry] : entries_) {
            // Qt deletes child widgets together with their parent, so they move to the client area
            // before this widget goes.
            if (entry.widget && entry.widget->parentWidget() == widget) {
                entry.widget->setParent(client_);
                entry.container = nullptr;
            }
        }
        if (Bound* bound = BoundOf(widget)) bound->Unbind();
        widget->hide();
        // Left to the event loop, so that a removal begun in one of the widget's own handlers does
        // not destroy it underneath that handler.
        widget->deleteLater();
    } else {
        // A graphical control leaves no widget behind; its last container has to repaint without
        // it.
        ContainerWidget(container)->update();
    }
}

void QtFormPeer::ControlChanged(forms::Control& control) {
    // This return comes before pending is cleared, so a new control reported during one of our own
    // writes still gets its turn in SyncPending.
    if (writing_) return;
    auto it = entries_.find(&control);
    if (it == entries_.end()) return;
    it->second.pending = false;
    Sync(control, it->second);
}

void QtFormPeer::Sync(forms::Control& control, Entry& entry) {
    if (control.IsGraphical()) {
        if (control.Kind() == ControlKind::Label) {
            auto& label = static_cast<forms::Label&>(control);
            if (label.AutoSize()) {
                const QSize size = AutoSizeOf(label);
                // Compared in pixels, so a size in twips that already maps to the wanted pixels is
                // not rewritten.
                if (ToPixels(label.Width()) != size.width() || ToPixels(label.Height()) != size.height()) {
                    Writing writing(*this);
                    label.Move(label.Left(), label.Top(), ToTwips(size.width()), ToTwips(size.height()));
                }
            }
        }
        // After a change of container both must repaint: the old one to lose the control, the new
        // one to show it.
        if (entry.container != control.Container()) {
            ContainerWidget(entry.container)->update();
            entry.container = control.Container();
        }
        ContainerWidget(control.Container())->update();
    } else {
        SyncWindowed(control, entry);
    }
    // Controls inside a container do not count in ControlsExtent, so only those directly on the
    // form can change the size it needs.
    if (control.Container() == nullptr) UpdateClientSize();
}

void QtFormPeer::SyncWindowed(forms::Control& control, Entry& entry) {
    QWidget* widget = entry.widget;
    if (!widget) return;
    QWidget* parent = ContainerWidget(control.Container());
    if (widget->parentWidget() != parent) {
        // Qt hides a widget whose parent changes; the setVisible at the end of this method brings
        // it back. Restack then gives it its proper place among its new siblings.
        widget->setParent(parent);
        entry.container = control.Container();
        Restack(parent);
    }
    widget->setEnabled(control.Enabled());
    switch (control.Kind()) {
        case ControlKind::CommandButton: {
            auto& c = static_cast<forms::CommandButton&>(control);
            auto* w = static_cast<ButtonWidget*>(widget);
            w->setText(ShownText(c.Caption()));
            w->setFont(ToQFont(c.GetFont()));
            w->setGeometry(PixelRect(c));
            break;
        }
        case ControlKind::TextBox: {
            auto& c = static_cast<forms::TextBox&>(control);
            auto* w = static_cast<TextBoxWidget*>(widget);
            w->setFont(ToQFont(c.GetFont()));
            // The limit goes in before the text because QLineEdit cuts text to its current limit.
            // Raising the limit from 5 to 10 along with an 8-character text would otherwise leave
            // 5 characters.
            w->setMaxLength(c.MaxLength() > 0 ? c.MaxLength() : kNoMaxLength);
            const QString text = ToQString(c.Text());
            // setText moves the cursor to the end and drops the selection, so text that already
            // matches, as after typing, is left alone.
            if (w->text() != text) w->setText(text);
            const int shown = c.PasswordChar();
            // The property remembers the character last applied, so the style sheet is rebuilt on
            // a change alone. Unset it reads as 0, which matches a box without a password
            // character. The style sheet takes the character's code: 42 shows asterisks.
            if (w->property("vekPasswordChar").toInt() != shown) {
                w->setProperty("vekPasswordChar", shown);
                w->setEchoMode(shown ? QLineEdit::Password : QLineEdit::Normal);
                w->setStyleSheet(
                    shown ? QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(shown)
                          : QString());
            }
            w->setGeometry(PixelRect(c));
            break;
        }
        case ControlKind::OptionButton: {
            auto& c = static_cast<forms::OptionButton&>(control);
            auto* w = static_cast<OptionWidget*>(widget);
            const QFont font = ToQFont(c.GetFont());
            w->setText(ShownText(c.Caption()));
            w->setFont(font);
            // Any nonzero value counts as chosen here, while a check box below must hold exactly
            // 1.
            w->setChecked(c.Value() != 0);
            w->setGeometry(TextControlRect(c, font));
            break;
        }
        case ControlKind::CheckBox: {
            auto& c = static_cast<forms::CheckBox&>(control);
            auto* w = static_cast<CheckWidget*>(widget);
            const QFont font = ToQFont(c.GetFont());
            w->setText(ShownText(c.Caption()));
            w->setFont(font);
            w->setChecked(c.Value() == 1);
            w->setGeometry(TextControlRect(c, font));
            break;
        }
        case ControlKind::Frame: {
            auto& c = static_cast<forms::Frame&>(control);
            auto* w = static_cast<FrameWidget*>(widget);
            w->setTitle(ShownText(c.Caption()));
            w->setFont(ToQFont(c.GetFont()));
            w->setGeometry(PixelRect(c));
            w->update();
            break;
        }
        case ControlKind::PictureBox: {
            if (IsDocked(control)) {
                Dock(control, widget);
            } else {
                widget->setGeometry(PixelRect(control));
            }
            widget->update();
            break;
        }
        default:
            break;
    }
    // Comes last, so that the widget appears with its final text, font and place.
    widget->setVisible(control.Visible());
}

// A docked box keeps the client area's full width along its bottom edge.
void QtFormPeer::Dock(forms::Control& box, QWidget* widget) {
    const QSize client = client_->size();
    const int height = ToPixels(box.Height());
    // In a client area of 400 by 300 a box 30 pixels high is placed at 0, 270 and is 400 wide.
    const QRect rect(0, client.height() - height, client.width(), height);
    widget->setGeometry(rect);
    // The model is told the place really taken, and only when it differs in pixels. The height is
    // handed back in its own twips, so rounding cannot make it drift.
    if (PixelRect(box) != rect) {
        Writing writing(*this);
        box.Move(ToTwips(rect.left()), ToTwips(rect.top()), ToTwips(rect.width()), box.Height());
    }
}

// Boxes inside another container do not follow the client area. The map's keys are const, but each
// was entered from a non-const control, hence the cast.
void QtFormPeer::ClientResized() {
    for (auto& [control, entry] : entries_)
        if (entry.widget && control->Container() == nullptr && IsDocked(*control))
            Dock(const_cast<forms::Control&>(*control), entry.widget);
}

// Back to front as the model stacks them.
void QtFormPeer::Restack(QWidget* parent) {
    // Each raise puts a widget above its siblings, so the last control in the model's list ends on
    // top.
    for (forms::Control* c : form_.Controls()) {
        QWidget* widget = WidgetOf(c);
        if (widget && widget->parentWidget() == parent) widget->raise();
    }
}

void QtFormPeer::ControlRaised(forms::Control& control) {
    if (QWidget* widget = WidgetOf(&control)) {
        widget->raise();
    } else {
        // A graphical control has no widget to raise; its container paints the new order.
        ContainerWidget(control.Container())->update();
    }
}

// A null or graphical control has no widget, and the focus then stays where it is.
void QtFormPeer::FocusChanged(forms::Control* control) {
    QWidget* widget = WidgetOf(control);
    // Already there: the model follows a focus the person moved.
    if (!widget || widget->hasFocus()) return;
    // The program moves the focus of a shown window from its key handlers
    // (Enter in a text box goes on to OK): the control shows its focus mark as
    // after Tab. Qt marks a Tab focus only inside its own Tab key handling, and
    // a Tab reason would also select a text box's whole text, so the mark is
    // asked for directly. The first focus of a window still coming up stays unmarked.
    if (window_->isVisible()) window_->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::OtherFocusReason);
}

void QtFormPeer::MenuChanged(forms::Menu& menu) {
    menus_.Sync(menu);
    // A caption may change the bar's height; the client area keeps its size.
    QMenuBar* bar = window_->MenuBar();
    if (!ready_ || !bar || bar->height() == window_->MenuBarHeight(window_->width())) return;
    {
        Writing writing(*this);
        // ResizeTo adds the bar's new height to the unchanged client size: with a client height of
        // 300, a bar growing from 20 to 40 takes the window from 320 to 340. The guard ends before
        // ReportSize passes the new outer size on.
        ResizeTo(clientApplied_);
        window_->LayOut();
    }
    ReportSize();
}

// Runs from Show alone, so a TabIndex changed while the form is up takes effect the next time it
// is shown.
void QtFormPeer::ApplyTabOrder() {
    std::vector<forms::Control*> order;
    for (forms::Control* c : form_.Controls())
        if (c->CanFocus() && WidgetOf(c)) order.push_back(c);
    // The stable sort keeps controls with equal TabIndex in the model's order.
    std::stable_sort(order.begin(), order.end(), [](const forms::Control* a, const forms::Control* b) {
        return a->TabIndex() < b->TabIndex();
    });
    // Links neighbours in pairs, A to B and then B to C; with fewer than two controls there is
    // nothing to link.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(WidgetOf(order[i - 1]), WidgetOf(order[i]));
}

void QtFormPeer::Show(bool modal) {
    ApplyTabOrder();
    if (modal) {
        window_->setWindowModality(Qt::ApplicationModal);
        // Window managers keep a window above its owner only when it is a
        // dialog (X11: WM_TRANSIENT_FOR is written for dialog windows alone)
        // and names that owner. The type is set before the native window is made.
        // A modal window without an owner (Recmig32's only window) stays an
        // ordinary window, so that the taskbar and window switching list it.
        // An owner that is not on the screen (loaded, never shown) is none.
        forms::Form* owner = form_.Env().ActiveForm();
        auto* ownerPeer = owner && owner != &form_ ? dynamic_cast<QtFormPeer*>(owner->Peer()) : nullptr;
        if (ownerPeer && !ownerPeer->window_->isVisible()) ownerPeer = nullptr;
        dialog_ = ownerPeer != nullptr;
        ApplyFlags();
        window_->winId();
        if (ownerPeer) {
            ownerPeer->window_->winId();
            if (window_->windowHandle() && ownerPeer->window_->windowHandle())
                window_->windowHandle()->setTransientParent(ownerPeer->window_->windowHandle());
        }
    }
    // The window manager reads the frame's hints when the window maps: the
    // native window is made now, and its hints written, before it shows.
    window_->winId();
    // A window that shows anew comes up on top by itself.
    const bool wasVisible = window_->isVisible();
    switch (form_.GetWindowState()) {
        case forms::WindowState::Minimized:
            window_->showMinimized();
            break;
        case forms::WindowState::Maximized:
            window_->showMaximized();
            break;
        default:
            window_->show();
            break;
    }
    stateApplied_ = form_.GetWindowState();
    if (wasVisible) window_->raise();
    window_->activateWindow();
    if (QWidget* focus = WidgetOf(form_.ActiveControl())) focus->setFocus(Qt::OtherFocusReason);
    WindowPlaced();
}

void QtFormPeer::Hide() {
    // A dialog that closes hands the keyboard back to its owner. Some window
    // managers leave the focus nowhere instead, and the owner's keys go dead.
    QWindow* handle = window_->windowHandle();
    QWindow* owner = handle ? handle->transientParent() : nullptr;
    // Asked before hiding, since a hidden window is no longer the active one.
    const bool wasActive = window_->isActiveWindow();
    window_->hide();
    if (wasActive && owner && owner->isVisible() && !(owner->windowStates() & Qt::WindowMinimized))
        owner->requestActivate();
}

// The window is not closed here; the request goes to the form, and what follows is up to its
// Unload.
void QtFormPeer::CloseRequested() { form_.Unload(); }

// Appearance.

bool QtFormPeer::Fixed() const { return form_.GetBorderStyle() != forms::BorderStyle::Sizable; }

void QtFormPeer::ApplyFlags() {
    const FrameParts parts = FramePartsOf(form_);
    const Qt::WindowFlags flags = WindowFlagsFor(parts, dialog_);
    if (flags == flagsApplied_) return;
    flagsApplied_ = flags;
    const bool visible = window_->isVisible();
    window_->setWindowFlags(flags);
    // Qt has written its own hints on a native window it kept: ours go over them.
    WriteFrameHints();
    if (visible) window_->show();
}

void QtFormPeer::WriteFrameHints() { WriteMotifHints(*window_, FramePartsOf(form_)); }

void QtFormPeer::ApplyState() {
    const forms::WindowState state = form_.GetWindowState();
    if (state == stateApplied_) return;
    stateApplied_ = state;
    // Just these two bits are replaced; others, such as the active flag, stay as they are.
    Qt::WindowStates qtState = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == forms::WindowState::Minimized) qtState |= Qt::WindowMinimized;
    if (state == forms::WindowState::Maximized) qtState |= Qt::WindowMaximized;
    window_->setWindowState(qtState);
}

void QtFormPeer::FormChanged() {
    if (writing_ || !ready_) return;
    window_->setWindowTitle(ShownText(form_.Caption()));
    const forms::PictureStore& pictures = form_.Env().Pictures();
    window_->setWindowIcon(pictures.Has(form_.Icon()) ? QIcon(backend_.Pixmap(pictures, form_.Icon()))
                                                      : QIcon());
    // Flags go first, since the border they choose affects the frame size that ApplyGeometry
    // reckons with.
    ApplyFlags();
    // A changed caption or icon alone leaves the window's place and size untouched.
    if (!(ModelPlacement() == applied_)) ApplyGeometry();
    ApplyState();
    client_->update();
}

// Place and size.

QtFormPeer::Placement QtFormPeer::ModelPlacement() const {
    // The border style is included because it decides between a fixed and a resizable window, so a
    // change of border alone must go through ApplyGeometry.
    return {form_.Left(),        form_.Top(),          form_.Width(),         form_.Height(),
            form_.ClientWidth(), form_.ClientHeight(), form_.GetBorderStyle()};
}

// An outer size of 408 by 334 around an inner 400 by 300 gives 8 by 34. The measured value is also
// noted in the backend, whose figure is used while the window is hidden or reports no frame.
QSize QtFormPeer::FrameExtra() const {
    if (window_->isVisible()) {
        const QSize extra = window_->frameGeometry().size() - window_->size();
        if (!extra.isNull()) {
            backend_.NoteFrameExtra(extra);
            return extra;
        }
    }
    return backend_.FrameExtra();
}

QSize QtFormPeer::ControlsExtent() const {
    int right = 0, bottom = 0;
    for (const forms::Control* c : form_.Controls()) {
        if (c->Container() != nullptr || c->Kind() == ControlKind::Line || IsDocked(*c)) continue;
        // Controls placed beyond the left or top edge do not stretch the window.
        if (c->Left() < 0 || c->Top() < 0) continue;
        QRect rect = PixelRect(*c);
        // The widget can be larger than the model's rectangle, as TextControlRect may have made it
        // taller.
        if (QWidget* widget = WidgetOf(c)) rect = rect.united(widget->geometry());
        // Left plus width, because QRect::right() is one less: a control at 100 with width 50
        // reaches 150, not 149.
        right = std::max(right, rect.left() + rect.width());
        bottom = std::max(bottom, rect.top() + rect.height());
    }
    // Without any control that counts, not even the margin is asked for.
    if (right == 0 && bottom == 0) return QSize(0, 0);
    return QSize(right + kDialogMargin, bottom + kDialogMargin);
}

// With a client size the form gets exactly that. Otherwise its outer size
// holds as far as the frame allows, but never hides a control.
QSize QtFormPeer::RequiredClientSize() const {
    if (form_.ClientWidth() > 0 && form_.ClientHeight() > 0)
        return QSize(std::max(1, ToPixels(form_.ClientWidth())), std::max(1, ToPixels(form_.ClientHeight())));
    const QSize frame = FrameExtra();
    const int width = ToPixels(form_.Width()) - frame.width();
    const int height = ToPixels(form_.Height()) - frame.height() - window_->MenuBarHeight(std::max(1, width));
    const QSize extent = ControlsExtent();
    // With an outer width of 300 and a frame of 8, 292 remains; a control extent of 310 then wins.
    // The 1 keeps the size positive when the frame or menu bar takes up everything.
    return QSize(std::max({1, width, extent.width()}), std::max({1, height, extent.height()}));
}

void QtFormPeer::ResizeTo(QSize client) {
    const QSize inner(client.width(), client.height() + window_->MenuBarHeight(client.width()));
    clientApplied_ = client;
    if (Fixed()) {
        window_->setFixedSize(inner);
    } else {
        // setFixedSize pins both minimum and maximum, so both are lifted before a window that has
        // become sizable can be resized.
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_->resize(inner);
    }
}

void QtFormPeer::ApplyGeometry() {
    applied_ = ModelPlacement();
    {
        // The window's own move and resize reports would be half-done states.
        Writing writing(*this);
        ResizeTo(RequiredClientSize());
        window_->move(ToPixels(form_.Left()), ToPixels(form_.Top()));
    }
    ReportSize();
}

void QtFormPeer::UpdateClientSize() {
    // A client size given by the form does not depend on its controls, so there is nothing to work
    // out again.
    if (!ready_ || (form_.ClientWidth() > 0 && form_.ClientHeight() > 0)) return;
    const QSize client = RequiredClientSize();
    // Moving a control well inside the window usually ends here, as the needed size stays the
    // same.
    if (client == clientApplied_) return;
    {
        Writing writing(*this);
        ResizeTo(client);
    }
    ReportSize();
}

// The model keeps the outer size the window really has, frame included, so
// that centring on this window works with true sizes.
void QtFormPeer::ReportSize() {
    const QSize outer = window_->size() + FrameExtra();
    if (ToPixels(form_.Width()) != outer.width() || ToPixels(form_.Height()) != outer.height()) {
        Writing writing(*this);
        form_.SetSize(ToTwips(outer.width()), ToTwips(outer.height()));
    }
    // Taken after the write, so that the next FormChanged does not mistake our own size for a new
    // request.
    applied_ = ModelPlacement();
}

void QtFormPeer::WindowPlaced() {
    // A hidden or minimized window has no place worth storing in the model.
    if (writing_ || !ready_ || !window_->isVisible() || window_->isMinimized()) return;
    // A sizable window may have been resized by hand; the client size it now has is what
    // MenuChanged must preserve.
    if (!Fixed()) clientApplied_ = client_->size();
    const QRect frame = window_->frameGeometry();
    // The frame's corner is compared, not the inner area's, because QWidget::move in ApplyGeometry
    // places the frame too.
    if (ToPixels(form_.Left()) != frame.x() || ToPixels(form_.Top()) != frame.y()) {
        Writing writing(*this);
        form_.Move(ToTwips(frame.x()), ToTwips(frame.y()));
    }
    ReportSize();
}

void QtFormPeer::WindowStateChanged() {
    const Qt::WindowStates state = window_->windowState();
    forms::WindowState model = forms::WindowState::Normal;
    // Minimized is tested first: a window minimized while maximized can carry both flags and
    // counts as minimized.
    if (state & Qt::WindowMinimized) {
        model = forms::WindowState::Minimized;
    } else if (state & Qt::WindowMaximized) {
        model = forms::WindowState::Maximized;
    }
    // Set before the model is told, so that a later ApplyState finds nothing to do.
    stateApplied_ = model;
    if (form_.GetWindowState() != model) {
        Writing writing(*this);
        form_.SetWindowState(model);
    }
}

}  // namespace vek::qt
