// TextInputHost: what the host does when a text field starts or stops
// taking typed text. A windowed host turns the system's text input (and its
// on-screen keyboard or input method) on and off; the headless host records
// the calls. The scene calls it when the first focused field appears and
// when the last one goes (Scene::TextFieldFocused / TextFieldUnfocused).
#pragma once

namespace qipan::platform {

class TextInputHost {
public:
    virtual ~TextInputHost() = default;

    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace qipan::platform
