#pragma once
// Control arrays: elements indexed from 0 sharing one handler that receives
// the index. Run-time elements copy element 0's settings and start hidden.
#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vek::forms {

class Form;

template <class T>
class ControlArray {
public:
    ControlArray(Form& form, std::string name) : form_(&form), name_(std::move(name)) {}

    // An element defined with the form.
    T& Define(int index) {
        assert(!Has(index));
        auto element = std::make_unique<T>(*form_, name_, index);
        return Attach(index, std::move(element));
    }
    // A run-time element: a copy of element 0, hidden.
    T& Load(int index) {
        assert(Has(0) && !Has(index));
        auto element = std::make_unique<T>((*this)(0), index);
        element->SetVisible(false);
        return Attach(index, std::move(element));
    }
    bool Has(int index) const { return elements_.count(index) != 0; }
    T& operator()(int index) const {
        auto it = elements_.find(index);
        assert(it != elements_.end());
        return *it->second;
    }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return static_cast<int>(elements_.size()); }
    const std::string& Name() const { return name_; }

    std::function<void(int index)> Click;

private:
    T& Attach(int index, std::unique_ptr<T> element) {
        T& ref = *element;
        ref.Click = [this, index] {
            if (Click) Click(index);
        };
        elements_.emplace(index, std::move(element));
        return ref;
    }

    Form* form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace vek::forms
