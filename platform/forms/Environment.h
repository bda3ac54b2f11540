#pragma once
// Everything a form needs from the platform: the pump, the backend, the pictures.
#include <functional>
#include <string>

#include "platform/EventPump.h"
#include "platform/forms/Backend.h"
#include "platform/forms/Picture.h"

namespace vek::forms {

class Form;

class Environment {
public:
    Environment(EventPump& pump, Backend& backend) : pump_(pump), backend_(backend) {}

    EventPump& Pump() const { return pump_; }
    Backend& GetBackend() const { return backend_; }
    PictureStore& Pictures() { return pictures_; }
    const PictureStore& Pictures() const { return pictures_; }

    int ScreenWidth() const { return backend_.ScreenWidth(); }
    int ScreenHeight() const { return backend_.ScreenHeight(); }

    int MsgBox(std::u16string prompt, int style, std::u16string title);
    [[noreturn]] void End(int exitCode = 0);
    // Runs just before the program ends (closes file 1, for instance).
    std::function<void()> BeforeEnd;

    // The active form receives Activate when it becomes active.
    Form* ActiveForm() const { return active_; }
    void Activate(Form* form);

private:
    EventPump& pump_;
    Backend& backend_;
    PictureStore pictures_;
    Form* active_ = nullptr;
};

}  // namespace vek::forms
