// ClipboardHost: the system clipboard's text, as the host gives it. The
// windowed host reads and writes the desktop's clipboard; the headless host
// keeps the text in memory. Main thread only.
#pragma once

#include <string>

namespace qipan::platform {

class ClipboardHost {
public:
    virtual ~ClipboardHost() = default;

    // The clipboard's text; empty when it holds none.
    virtual std::string GetText() = 0;
    // Puts `text` on the clipboard; false when the host refused it.
    virtual bool SetText(const std::string& text) = 0;
};

// The clipboard of a host without a desktop (tests, scripts).
class MemoryClipboardHost : public ClipboardHost {
public:
    std::string GetText() override { return text_; }
    bool SetText(const std::string& text) override {
        text_ = text;
        return true;
    }

private:
    std::string text_;
};

}  // namespace qipan::platform
