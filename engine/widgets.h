#pragma once
// The widget kit: push buttons, horizontal sliders and scroll views. Each widget
// is a group of plain shapes and texts, created in a parent group with
// `group->add<PushButton>(ctx, options)`, and placed by its top-left corner in
// its parent's units. The widget's own units start at that corner.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/display.h"
#include "engine/timing.h"
#include "engine/touch.h"

namespace engine {

class Engine;

// What a widget needs from the engine: touch focus, per-frame callbacks and the clock.
struct WidgetContext {
    TouchDispatcher& touches;
    Listeners<>& frames;
    const Clock& clock;
};

// The context of the engine's own touch dispatcher, frame listeners and clock.
WidgetContext widgetContext(Engine& engine);

// ---------------------------------------------------------------- PushButton

constexpr float kButtonWidth = 180;
constexpr float kButtonHeight = 50;

struct PushButtonOptions {
    std::string label;
    std::string font;
    float fontSize = 18;
    Color labelColor{40, 40, 40, 255};
    Color pressedLabelColor{255, 255, 255, 255};
    float left = 0;
    float top = 0;
    // 0 keeps the default size.
    float width = 0;
    float height = 0;
    Color fill{248, 248, 248, 255};
    Color pressedFill{112, 112, 122, 255};
    Color stroke{150, 150, 150, 255};
    float strokeWidth = 2;
    float cornerRadius = 10;
    // Called when a press ends with the finger still on the button.
    std::function<void()> onRelease;
};

// A rounded button with a centred label. It shows its pressed look while the
// finger that pressed it is on it, and claims every touch phase it receives.
class PushButton : public Group {
public:
    PushButton(const WidgetContext& ctx, PushButtonOptions opts);

    // Replaces the label's text.
    void setLabel(std::string text);
    // The label's text.
    const std::string& label() const;
    // True while a finger pressed the button and is on it.
    bool isPressed() const { return pressed_; }
    // The label and background as drawn; pressing sets their colours from the options.
    Text& labelText() { return *label_; }
    RectShape& background() { return *background_; }

    float width() const override { return w_; }
    float height() const override { return h_; }

private:
    bool onTouch(const TouchEvent& e);
    bool inside(const TouchEvent& e) const;
    void showPressed(bool on);

    WidgetContext ctx_;
    PushButtonOptions opts_;
    float w_, h_;
    RectShape* background_ = nullptr;
    Text* label_ = nullptr;
    int finger_ = -1;  // the finger that pressed it, -1 when none
    bool pressed_ = false;
};

// ---------------------------------------------------------------- Slider

constexpr float kSliderHeight = 30;

struct SliderOptions {
    float left = 0;
    float top = 0;
    // Length of the track; the values 0 and 100 lie at its two ends.
    float width = 200;
    int value = 0;
    // Called at every change of the value made by a touch.
    std::function<void(int value)> onChange;
};

// A horizontal slider from 0 to 100. A touch anywhere on it moves the handle
// to the finger and drags it while the finger is down.
class Slider : public Group {
public:
    Slider(const WidgetContext& ctx, SliderOptions opts);

    // The value, 0 to 100.
    int value() const { return value_; }
    // Moves the handle to a value (clamped to 0..100) without calling onChange.
    void setValue(int v);
    // The handle shape (its centre follows the value along the track).
    const RectShape& handle() const { return *handle_; }

    float width() const override { return w_; }
    float height() const override { return kSliderHeight; }

private:
    bool onTouch(const TouchEvent& e);
    void follow(const TouchEvent& e);
    void layout();

    WidgetContext ctx_;
    std::function<void(int)> onChange_;
    float w_;
    int value_ = 0;
    RectShape* filled_ = nullptr;
    RectShape* handle_ = nullptr;
    int finger_ = -1;
};

// ---------------------------------------------------------------- ScrollView

enum class ScrollPhase {
    Began,    // a finger started dragging
    Moved,    // the content moved (drag or fling)
    Ended,    // the finger was lifted
    Stopped,  // a fling came to rest by itself
};

struct ScrollEvent {
    ScrollPhase phase = ScrollPhase::Moved;
    Point offset;  // the content's offset in the window
};

struct ScrollViewOptions {
    float left = 0;
    float top = 0;
    // The window.
    float width = 480;
    float height = 320;
    // The content's size; 0 takes the window's.
    float scrollWidth = 0;
    float scrollHeight = 0;
    bool horizontalScroll = true;
    bool verticalScroll = true;
    // Per-frame multiplier of the fling's speed after the finger is lifted.
    float friction = 0.972f;
    // Extra room above and below the content.
    float topPadding = 0;
    float bottomPadding = 0;
    bool hideScrollBar = false;
    // A hidden or transparent background is not drawn; the window still takes
    // drags everywhere.
    bool hideBackground = false;
    Color backgroundColor{255, 255, 255, 255};
    std::function<void(const ScrollEvent&)> onScroll;
};

// A window over a larger content that the finger drags and flings. The content
// is drawn and touched only inside the window. Children of the content that
// handle a touch get it first; one may hand its drag over with takeFocus.
class ScrollView : public Group {
public:
    ScrollView(const WidgetContext& ctx, ScrollViewOptions opts);

    // The group that scrolls; add the scrolled objects here, in content units.
    Group& content() { return *content_; }
    // Sets the content's offset in the window at once (clamped to the content's
    // edges); stops a fling and calls no onScroll.
    void scrollTo(float ox, float oy);
    void setContentOffset(float ox, float oy) { scrollTo(ox, oy); }
    // The content's offset in the window (0, topPadding at the start).
    Point contentOffset() const { return {content_->x, content_->y}; }
    // The range of offsets the content can take (min, max per axis).
    Point minOffset() const;
    Point maxOffset() const;
    // Takes over a touch a child received: the finger's later phases come here
    // and drag the content from the point of `e` on.
    void takeFocus(const TouchEvent& e);
    // True while a finger drags the content.
    bool isDragging() const;
    // True while the content glides after a release.
    bool isFlinging() const { return flinging_; }

    float width() const override { return opts_.width; }
    float height() const override { return opts_.height; }
    Rect localBounds() const override { return {0, 0, opts_.width, opts_.height}; }

protected:
    void disposeTree() override;

private:
    bool onTouch(const TouchEvent& e);
    void beginDrag(int finger, Point local);
    void dragTo(Point local);
    void endDrag(bool fling);
    bool moveBy(float dx, float dy);  // true when the content moved
    void startFling(Point velocity);
    void stopFling();
    void stepFling();
    void layoutBars();
    bool toLocal(const TouchEvent& e, Point* local) const;
    void notify(ScrollPhase phase);

    WidgetContext ctx_;
    ScrollViewOptions opts_;
    Group* content_ = nullptr;
    RectShape* vBar_ = nullptr;
    RectShape* hBar_ = nullptr;

    int finger_ = -1;  // the dragging finger, -1 when none
    Point last_;       // the finger's last point, own units
    // Samples for the release speed: the finger's point at the end of the
    // previous frame it moved in, and its latest point.
    std::uint64_t prevFrame_ = 0, curFrame_ = 0;
    Point prevPoint_, curPoint_;

    bool flinging_ = false;
    ListenerId flingId_ = 0;
    Point velocity_;
};

}  // namespace engine
