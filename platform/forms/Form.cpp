/*
 * Keeps a window's state and mirrors it to a backend peer, which Load creates and Unload or the
 * destructor removes. Setters store the value before notifying, so a change made without a peer
 * simply stays in the fields. Show and ShowModal both go through Load, and a modal wait lasts
 * until Unload clears the loaded flag. Controls, menus and timers are held as plain pointers that
 * the form does not delete.
 */
#include "platform/forms/Form.h"

#include <algorithm>
#include <cmath>

namespace vek::forms {

Form::Form(Environment& env, std::string name) : env_(env), name_(std::move(name)) {}

Form::~Form() {
    for (Timer* t : timers_) t->Stop();
    if (env_.ActiveForm() == this) env_.Activate(nullptr);
    peer_.reset();
}

void Form::NotifyForm() {
    if (peer_) peer_->FormChanged();
}

void Form::SetCaption(std::u16string v) {
    caption_ = std::move(v);
    NotifyForm();
}
void Form::SetBorderStyle(forms::BorderStyle v) {
    borderStyle_ = v;
    NotifyForm();
}
void Form::SetControlBox(bool v) {
    controlBox_ = v;
    NotifyForm();
}
void Form::SetMinButton(bool v) {
    minButton_ = v;
    NotifyForm();
}
void Form::SetMaxButton(bool v) {
    maxButton_ = v;
    NotifyForm();
}
void Form::SetBackColor(Color v) {
    backColor_ = v;
    NotifyForm();
}
void Form::SetIcon(Picture v) {
    icon_ = v;
    NotifyForm();
}
void Form::SetWindowState(WindowState v) {
    windowState_ = v;
    NotifyForm();
}

void Form::Move(int left, int top) {
    left_ = left;
    top_ = top;
    NotifyForm();
}

void Form::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    NotifyForm();
}

void Form::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    NotifyForm();
}

// Each difference in whole twips, then halved by whole-number division.
static int HalfDifference(int outer, int inner) {
    const long difference = std::lround(static_cast<double>(outer) - inner);
    // Division truncates toward zero: 15360 and 4801 differ by 10559 and give 5279, while a
    // difference of -5 gives -2.
    return static_cast<int>(difference / 2);
}

void Form::CenterOnScreen() {
    Move(HalfDifference(env_.ScreenWidth(), width_), HalfDifference(env_.ScreenHeight(), height_));
}

void Form::CenterOn(const Form& owner) {
    if (owner.GetWindowState() == WindowState::Minimized) {
        CenterOnScreen();
        return;
    }
    // An owner at 1000, 6000 wide, puts a form 4000 wide at 1000 + 1000 = 2000.
    Move(owner.Left() + HalfDifference(owner.Width(), width_), owner.Top() + HalfDifference(owner.Height(), height_));
}

void Form::Load() {
    if (loaded_) return;
    // Set before Form_Load, so a Load or Show made from that handler does not run it again. The
    // peer also exists by then and receives the handler's changes.
    loaded_ = true;
    unloading_ = false;
    peer_ = env_.GetBackend().CreatePeer(*this);
    Form_Load();
}

static bool FocusOrder(const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); }

void Form::Show() {
    Load();
    if (!loaded_) return;  // Form_Load unloaded it
    if (!shown_) {
        shown_ = true;
        if (!activeControl_) {
            std::vector<Control*> candidates;
            for (Control* c : controls_)
                if (c->CanFocus() && c->Visible() && c->Enabled()) candidates.push_back(c);
            // The sort is stable, so controls with equal tab indexes keep their stacking order and
            // the rearmost gets the focus.
            std::stable_sort(candidates.begin(), candidates.end(), FocusOrder);
            if (!candidates.empty()) Focus(candidates.front());
        }
        if (peer_) peer_->Show(modal_);
    }
    // A modal form skips this: ShowModal activates it and still needs previousActive_ for Unload.
    if (!modal_) {
        previousActive_ = nullptr;
        env_.Activate(this);
    }
}

void Form::ShowModal() {
    // Must be read before this form is activated, or the form to return to would be lost.
    previousActive_ = env_.ActiveForm();
    modal_ = true;
    Load();
    if (!loaded_) {
        modal_ = false;
        return;
    }
    Show();
    env_.Activate(this);
    env_.GetBackend().ModalShown(*this);
    env_.Pump().RunUntil([this] { return !loaded_; });
}

void Form::Unload() {
    if (!loaded_ || unloading_) return;
    // Makes an Unload called from within Form_Unload return at once instead of raising the event
    // again.
    unloading_ = true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0) {
        unloading_ = false;
        return;
    }
    for (Timer* t : timers_) t->Stop();
    if (peer_) peer_->Hide();
    peer_.reset();
    loaded_ = false;
    shown_ = false;
    unloading_ = false;
    // The modal state is copied and reset before any activation, because Form_Activate of the
    // other form runs inside Activate and may show this form again.
    const bool wasModal = modal_;
    modal_ = false;
    activeControl_ = nullptr;
    Form* back = previousActive_;
    previousActive_ = nullptr;
    if (env_.ActiveForm() == this) env_.Activate(nullptr);
    if (wasModal && back && back->Loaded()) env_.Activate(back);
    // Lets the pump in ShowModal test its condition again now that loaded_ is false.
    env_.Pump().Wake();
}

Menu* Form::FindShortcut(const std::vector<Menu*>& items, int keyCode) const {
    for (Menu* m : items) {
        // The first match wins, and key code 0 matches nothing.
        if (m->Shortcut() == keyCode && keyCode != 0) return m;
    }
    return nullptr;
}

bool Form::RaiseKeyDown(int keyCode, int shift) {
    if (!loaded_) return false;
    // A menu shortcut takes its key before the form sees it.
    if (shift == 0) {
        if (Menu* m = FindShortcut(menus_, keyCode)) {
            bool enabled = m->Enabled() && m->Visible();
            // One disabled ancestor blocks the shortcut; the key then goes on to the preview.
            for (Menu* p = m->Parent(); p && enabled; p = p->Parent()) enabled = p->Enabled();
            if (enabled) {
                m->RaiseClick();
                return true;
            }
        }
    }
    if (keyPreview_) {
        int key = keyCode;
        Form_KeyDown(key, shift);
        // A handler swallows the key by setting it to 0.
        if (key == 0) return true;
    }
    return false;
}

int Form::PreviewKeyPress(int keyAscii) {
    if (keyPreview_) Form_KeyPress(keyAscii);
    return keyAscii;
}

Control* Form::FindControl(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

Menu* Form::FindMenu(const std::string& name) const {
    for (Menu* m : menus_)
        if (m->Name() == name) return m;
    return nullptr;
}

void Form::Register(Control& c) {
    controls_.push_back(&c);
    if (peer_) peer_->ControlAdded(c);
}

void Form::Unregister(Control& c) {
    // Cleared first so that no pointer to a departing control remains.
    if (activeControl_ == &c) activeControl_ = nullptr;
    if (peer_) peer_->ControlRemoved(c);
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &c), controls_.end());
}

void Form::Register(Menu& m) { menus_.push_back(&m); }

void Form::Register(Timer& t) { timers_.push_back(&t); }

void Form::Unregister(Timer& t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), &t), timers_.end()); }

void Form::NotifyChanged(Control& c) {
    if (peer_) peer_->ControlChanged(c);
}

void Form::NotifyChanged(Menu& m) {
    if (peer_) peer_->MenuChanged(m);
}

void Form::BringToFront(Control& c) {
    auto it = std::find(controls_.begin(), controls_.end(), &c);
    if (it == controls_.end()) return;
    controls_.erase(it);
    // The end of the list is the front of the stack.
    controls_.push_back(&c);
    if (peer_) peer_->ControlRaised(c);
}

void Form::Focus(Control* c) {
    // A control that cannot take the focus leaves it where it was, while null clears it.
    if (c && !c->CanFocus()) return;
    activeControl_ = c;
    if (peer_) peer_->FocusChanged(c);
}

}  // namespace vek::forms
