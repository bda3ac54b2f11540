#pragma once
// What ties one of our widgets to the model. A widget may outlive its form's
// peer by a moment (windows are deleted later, out of the handler that closed
// them), so the peer unbinds every widget before it goes and widgets check.
namespace vek::forms {
class Control;
}

namespace vek::qt {

class QtFormPeer;

class Bound {
public:
    virtual ~Bound() = default;
    QtFormPeer* Peer() const { return peer_; }
    // The control this widget shows; nullptr for a form's client area.
    forms::Control* BoundControl() const { return control_; }
    void Bind(QtFormPeer* peer, forms::Control* control) {
        peer_ = peer;
        control_ = control;
    }
    void Unbind() {
        peer_ = nullptr;
        control_ = nullptr;
    }

private:
    QtFormPeer* peer_ = nullptr;
    forms::Control* control_ = nullptr;
};

}  // namespace vek::qt
