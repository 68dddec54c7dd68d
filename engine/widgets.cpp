/*
 * Builds the three touch widgets out of shapes and drives them from their touch handlers. They
 * share one pattern: a press stores the finger's id and takes its focus, and later phases count
 * only while the dispatcher still names the widget as that finger's focus. The button and slider
 * turn this into a release callback or a value. The scroll view moves its content group, samples
 * the finger by clock frame, and may go on gliding through a per-frame listener after the lift.
 * User callbacks are copied before they are called and come after the state they report has been
 * updated.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/engine.h"

namespace engine {

namespace {

// Slider look.
constexpr float kTrackHeight = 6;
constexpr float kHandleSize = 26;
constexpr Color kTrackColor{205, 205, 210, 255};
constexpr Color kFilledColor{72, 128, 216, 255};
constexpr Color kHandleFill{252, 252, 252, 255};
constexpr Color kHandleStroke{150, 150, 150, 255};

// Scroll bar look.
constexpr float kBarThickness = 4;
constexpr float kBarMargin = 2;
constexpr float kBarMinLength = 20;
constexpr Color kBarColor{0, 0, 0, 110};

// A fling ends when it is slower than this many units a frame.
constexpr float kRestSpeed = 0.2f;
// A finger held still this many frames before it is lifted does not fling.
constexpr std::uint64_t kHeldStillFrames = 3;

bool inRect(float w, float h, Point p) { return Rect{0, 0, w, h}.contains(p); }

}  // namespace

// The context holds references, not copies, so the engine must outlive the widgets made with it.
WidgetContext widgetContext(Engine& engine) {
    return WidgetContext{engine.touches(), engine.frameListeners(), engine.clock()};
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(const WidgetContext& ctx, PushButtonOptions opts)
    : ctx_(ctx),
      opts_(std::move(opts)),
      w_(opts_.width > 0 ? opts_.width : kButtonWidth),
      h_(opts_.height > 0 ? opts_.height : kButtonHeight) {
    anchor_ = Anchor::topLeft();
    x = opts_.left;
    y = opts_.top;
    background_ = add<RectShape>(w_, h_, opts_.fill, opts_.cornerRadius);
    background_->strokeWidth = opts_.strokeWidth;
    background_->stroke = opts_.stroke;
    background_->placeTopLeft(0, 0);
    label_ = addText(opts_.label, opts_.font, opts_.fontSize, opts_.labelColor);
    label_->placeCentre(w_ / 2, h_ / 2);
    setTouchHandler([this](const TouchEvent& e) { return onTouch(e); });
}

void PushButton::setLabel(std::string text) { label_->setText(std::move(text)); }

const std::string& PushButton::label() const { return label_->text(); }

// A point that cannot be converted to local units counts as outside.
bool PushButton::inside(const TouchEvent& e) const {
    Point p;
    return contentToLocal({e.x, e.y}, &p) && inRect(w_, h_, p);
}

// Both colours are written from the options, so a colour set directly through labelText() or
// background() lasts only until the next change of look.
void PushButton::showPressed(bool on) {
    pressed_ = on;
    label_->color = on ? opts_.pressedLabelColor : opts_.labelColor;
    background_->fill = on ? opts_.pressedFill : opts_.fill;
}

bool PushButton::onTouch(const TouchEvent& e) {
    // A finger whose focus was taken away (the button was hidden meanwhile)
    // no longer holds the button.
    const bool held = finger_ >= 0 && ctx_.touches.focus(finger_) == this;
    switch (e.phase) {
        case Phase::Began:
            // A second finger on a held button is claimed but changes nothing, so the first one
            // keeps the press.
            if (held) return true;
            finger_ = e.id;
            ctx_.touches.setFocus(e.id, this);
            showPressed(true);
            return true;
        case Phase::Moved:
            // Sliding off only changes the look. The focus stays, so sliding back on shows the
            // button pressed again and a lift there still counts.
            if (held && e.id == finger_) showPressed(inside(e));
            return true;
        case Phase::Ended:
        case Phase::Cancelled: {
            if (!held || e.id != finger_) return true;
            // Decided before the press is cleared. On a button 180 wide, a lift at local x 200
            // ends the press without a callback.
            const bool release = e.phase == Phase::Ended && inside(e);
            finger_ = -1;
            ctx_.touches.setFocus(e.id, nullptr);
            showPressed(false);
            // Last: the callback may remove the button.
            if (release && opts_.onRelease) {
                // The copy keeps the function alive if the callback destroys the button and its
                // options with it.
                auto fn = opts_.onRelease;
                fn();
            }
            return true;
        }
    }
    return true;
}

// ---------------------------------------------------------------- Slider

Slider::Slider(const WidgetContext& ctx, SliderOptions opts)
    : ctx_(ctx), onChange_(std::move(opts.onChange)), w_(std::max(1.0f, opts.width)) {
    anchor_ = Anchor::topLeft();
    x = opts.left;
    y = opts.top;
    // An invisible band that takes touches on the whole height and half a
    // handle beyond each end, where the handle can still be grabbed.
    auto* band = add<RectShape>(w_ + kSliderHeight, kSliderHeight, Color{0, 0, 0, 0});
    band->alpha = 0;
    band->isHitTestable = true;
    band->placeTopLeft(-kSliderHeight / 2, 0);
    auto* track = add<RectShape>(w_, kTrackHeight, kTrackColor, kTrackHeight / 2);
    track->placeTopLeft(0, (kSliderHeight - kTrackHeight) / 2);
    filled_ = add<RectShape>(0, kTrackHeight, kFilledColor, kTrackHeight / 2);
    handle_ = add<RectShape>(kHandleSize, kHandleSize, kHandleFill, kHandleSize / 2);
    handle_->strokeWidth = 1.5f;
    handle_->stroke = kHandleStroke;
    value_ = std::clamp(opts.value, 0, 100);
    layout();
    setTouchHandler([this](const TouchEvent& e) { return onTouch(e); });
}

void Slider::setValue(int v) {
    value_ = std::clamp(v, 0, 100);
    layout();
}

// Places the shapes from value_ alone. With a track of 200 and a value of 25, the filled part is
// 50 long and the handle is centred at x 50.
void Slider::layout() {
    const float at = w_ * static_cast<float>(value_) / 100.0f;
    filled_->setSize(at, kTrackHeight);
    filled_->placeTopLeft(0, (kSliderHeight - kTrackHeight) / 2);
    handle_->placeCentre(at, kSliderHeight / 2);
}

void Slider::follow(const TouchEvent& e) {
    Point p;
    if (!contentToLocal({e.x, e.y}, &p)) return;
    // Rounds to the nearest whole value: on a track of 200, x 87.4 gives 43.7 and so 44, while x
    // -10 gives -5 and is clamped to 0. The constructor keeps w_ at 1 or more, so the division is
    // defined.
    const int v = static_cast<int>(std::clamp<long>(std::lround(p.x / w_ * 100.0f), 0, 100));
    // Small moves that round to the same value stop here and cause no callback.
    if (v == value_) return;
    value_ = v;
    layout();
    if (onChange_) {
        auto fn = onChange_;
        fn(v);
    }
}

bool Slider::onTouch(const TouchEvent& e) {
    const bool held = finger_ >= 0 && ctx_.touches.focus(finger_) == this;
    switch (e.phase) {
        case Phase::Began:
            if (held) return true;
            finger_ = e.id;
            ctx_.touches.setFocus(e.id, this);
            follow(e);
            return true;
        case Phase::Moved:
            if (held && e.id == finger_) follow(e);
            return true;
        case Phase::Ended:
        case Phase::Cancelled:
            if (!held || e.id != finger_) return true;
            finger_ = -1;
            ctx_.touches.setFocus(e.id, nullptr);
            // Only a real lift takes the final point; a cancelled touch keeps the value reached so
            // far. Focus is already released, so onChange sees the drag as over.
            if (e.phase == Phase::Ended) follow(e);
            return true;
    }
    return true;
}

// ---------------------------------------------------------------- ScrollView

ScrollView::ScrollView(const WidgetContext& ctx, ScrollViewOptions opts) : ctx_(ctx), opts_(std::move(opts)) {
    anchor_ = Anchor::topLeft();
    opts_.width = std::max(0.0f, opts_.width);
    opts_.height = std::max(0.0f, opts_.height);
    if (opts_.scrollWidth <= 0) opts_.scrollWidth = opts_.width;
    if (opts_.scrollHeight <= 0) opts_.scrollHeight = opts_.height;
    // A multiplier of 1 or more would glide for ever.
    opts_.friction = std::clamp(opts_.friction, 0.0f, 0.999f);
    x = opts_.left;
    y = opts_.top;
    // The touch walk tests this rectangle before it visits the children, so content scrolled out
    // of the window receives no new touches by position.
    setClip(Rect{0, 0, opts_.width, opts_.height});

    // The background covers the window so that a drag between the content's
    // objects scrolls too; when it is not to be seen it is kept at alpha 0,
    // where it is not drawn but still counts for hits.
    auto* bg = add<RectShape>(opts_.width, opts_.height, opts_.backgroundColor);
    bg->placeTopLeft(0, 0);
    bg->isHitTestable = true;
    if (opts_.hideBackground || opts_.backgroundColor.a == 0) bg->alpha = 0;

    content_ = addGroup();
    content_->name = "content";
    const Point lo = minOffset(), hi = maxOffset();
    content_->x = std::clamp(0.0f, lo.x, hi.x);
    content_->y = std::clamp(opts_.topPadding, lo.y, hi.y);

    if (!opts_.hideScrollBar) {
        // Bars are made only for an axis that has room to scroll, and after the content, so they
        // lie on top of it. The pointer stays null otherwise, which layoutBars checks.
        if (opts_.verticalScroll && hi.y > lo.y) vBar_ = add<RectShape>(kBarThickness, kBarMinLength, kBarColor, kBarThickness / 2);
        if (opts_.horizontalScroll && hi.x > lo.x) hBar_ = add<RectShape>(kBarMinLength, kBarThickness, kBarColor, kBarThickness / 2);
        layoutBars();
    }
    setTouchHandler([this](const TouchEvent& e) { return onTouch(e); });
}

Point ScrollView::maxOffset() const { return {0, opts_.topPadding}; }

// The most negative offset, where the content's end meets the window's end. With a window height
// of 320, content of 1000, top padding 10 and bottom padding 20, y runs from -700 to 10. For
// content of 200 the difference is 100, so the minimum is held at 10 and the axis cannot move. The
// result never exceeds maxOffset, as the clamps require.
Point ScrollView::minOffset() const {
    const Point hi = maxOffset();
    return {std::min(hi.x, opts_.width - opts_.scrollWidth),
            std::min(hi.y, opts_.height - opts_.scrollHeight - opts_.bottomPadding)};
}

void ScrollView::scrollTo(float ox, float oy) {
    stopFling();
    const Point lo = minOffset(), hi = maxOffset();
    content_->x = std::clamp(ox, lo.x, hi.x);
    content_->y = std::clamp(oy, lo.y, hi.y);
    layoutBars();
}

// Both tests are needed: finger_ may still name a finger whose focus has since been released or
// given to another object.
bool ScrollView::isDragging() const { return finger_ >= 0 && ctx_.touches.focus(finger_) == this; }

void ScrollView::takeFocus(const TouchEvent& e) {
    // A drag taken over at Ended or Cancelled would get no later phase to finish it, so those are
    // refused.
    if (disposed() || (e.phase != Phase::Began && e.phase != Phase::Moved)) return;
    if (isDragging() && finger_ == e.id) return;
    Point p;
    if (toLocal(e, &p)) beginDrag(e.id, p);
}

bool ScrollView::toLocal(const TouchEvent& e, Point* local) const { return contentToLocal({e.x, e.y}, local); }

bool ScrollView::onTouch(const TouchEvent& e) {
    Point p = last_;
    // When the point cannot be converted, the last known one stands in: the drag sees no movement,
    // and a lift still ends it.
    if (!toLocal(e, &p)) p = last_;
    const bool mine = isDragging() && e.id == finger_;
    switch (e.phase) {
        case Phase::Began:
            if (!isDragging()) beginDrag(e.id, p);
            return true;
        case Phase::Moved:
            // A finger nobody holds that slides in (or that a child let pass)
            // starts a drag where it is.
            if (mine)
                dragTo(p);
            else if (!isDragging())
                beginDrag(e.id, p);
            return true;
        case Phase::Ended:
            if (mine) {
                // The lift point is applied first, so movement that arrives only with the release
                // still scrolls and counts towards the speed.
                dragTo(p);
                endDrag(true);
            }
            return true;
        case Phase::Cancelled:
            if (mine) endDrag(false);
            return true;
    }
    return true;
}

// Catches a gliding content: the fling ends without a Stopped event, and Began follows. Both speed
// samples start at the same point and frame, so a press without movement gives a speed of zero.
void ScrollView::beginDrag(int finger, Point local) {
    stopFling();
    finger_ = finger;
    ctx_.touches.setFocus(finger, this);
    last_ = local;
    prevPoint_ = curPoint_ = local;
    prevFrame_ = curFrame_ = ctx_.clock.frame();
    notify(ScrollPhase::Began);
}

void ScrollView::dragTo(Point p) {
    const float dx = opts_.horizontalScroll ? p.x - last_.x : 0;
    const float dy = opts_.verticalScroll ? p.y - last_.y : 0;
    // Updated even when the content is held at an edge, so reversing the finger moves the content
    // at once instead of first making up the overshoot.
    last_ = p;
    if (p.x != curPoint_.x || p.y != curPoint_.y) {
        const std::uint64_t f = ctx_.clock.frame();
        // Several moves within one frame count as one sample. From y 100 in frame 10, moves to 112
        // and then 118 in frame 11 leave the previous point at 100, for a speed of 18 a frame.
        if (f != curFrame_) {
            prevFrame_ = curFrame_;
            prevPoint_ = curPoint_;
            curFrame_ = f;
        }
        curPoint_ = p;
    }
    if (moveBy(dx, dy)) notify(ScrollPhase::Moved);
}

// The finger is released first and any fling is started before Ended is reported, so the callback
// already sees isDragging() false and isFlinging() as it will be.
void ScrollView::endDrag(bool fling) {
    const int finger = finger_;
    finger_ = -1;
    ctx_.touches.setFocus(finger, nullptr);
    Point v;
    // With the last movement in frame 40, a lift in frame 42 can fling and one in frame 43 cannot.
    if (fling && ctx_.clock.frame() - curFrame_ < kHeldStillFrames) {
        // The finger's speed over the last frame it moved in (several frames
        // when it moved slowly), in units a frame.
        const float frames = static_cast<float>(std::max<std::uint64_t>(1, curFrame_ - prevFrame_));
        if (opts_.horizontalScroll) v.x = (curPoint_.x - prevPoint_.x) / frames;
        if (opts_.verticalScroll) v.y = (curPoint_.y - prevPoint_.y) / frames;
    }
    if (std::max(std::fabs(v.x), std::fabs(v.y)) >= kRestSpeed) startFling(v);
    notify(ScrollPhase::Ended);
}

// Each axis is clamped on its own, so a diagonal drag keeps sliding along an edge. A false result
// at the limits keeps dragTo from reporting Moved.
bool ScrollView::moveBy(float dx, float dy) {
    const Point lo = minOffset(), hi = maxOffset();
    const float nx = std::clamp(content_->x + dx, lo.x, hi.x);
    const float ny = std::clamp(content_->y + dy, lo.y, hi.y);
    if (nx == content_->x && ny == content_->y) return false;
    content_->x = nx;
    content_->y = ny;
    layoutBars();
    return true;
}

void ScrollView::startFling(Point velocity) {
    // Removes any earlier listener first; two of them would step the content twice a frame.
    stopFling();
    velocity_ = velocity;
    flinging_ = true;
    // The listener holds the view weakly and removes itself once the view is
    // gone, so a view dropped mid-fling leaves nothing behind that points at it.
    auto id = std::make_shared<ListenerId>(0);
    // The lambda has to exist before add can return its id, so it shares a cell that is filled in
    // afterwards and read when it removes itself.
    WeakObject weak = weak_from_this();
    // Refers to the listener list itself rather than going through ctx_, which is gone once the
    // view is destroyed.
    Listeners<>& frames = ctx_.frames;
    *id = frames.add([weak, id, &frames] {
        auto self = weak.lock();
        if (!self || self->disposed()) {
            frames.remove(*id);
            return;
        }
        // The strong reference in self keeps the view alive through the step, even if onScroll
        // removes it.
        static_cast<ScrollView&>(*self).stepFling();
    });
    flingId_ = *id;
}

void ScrollView::stopFling() {
    if (!flinging_) return;
    flinging_ = false;
    velocity_ = {};
    ctx_.frames.remove(flingId_);
    flingId_ = 0;
}

// One frame of the glide: move, stop at edges, then slow down. At friction 0.972 a speed of 10
// moves 10 units and becomes 9.72; a speed of 0.205 still moves, drops to about 0.199 and so comes
// to rest.
void ScrollView::stepFling() {
    const Point lo = minOffset(), hi = maxOffset();
    float nx = content_->x + velocity_.x;
    float ny = content_->y + velocity_.y;
    // An edge stops the glide along its axis.
    if ((velocity_.x < 0 && nx <= lo.x) || (velocity_.x > 0 && nx >= hi.x)) velocity_.x = 0;
    if ((velocity_.y < 0 && ny <= lo.y) || (velocity_.y > 0 && ny >= hi.y)) velocity_.y = 0;
    nx = std::clamp(nx, lo.x, hi.x);
    ny = std::clamp(ny, lo.y, hi.y);
    const bool moved = nx != content_->x || ny != content_->y;
    content_->x = nx;
    content_->y = ny;
    layoutBars();
    velocity_.x *= opts_.friction;
    velocity_.y *= opts_.friction;
    const bool rest = std::fabs(velocity_.x) < kRestSpeed && std::fabs(velocity_.y) < kRestSpeed;
    // Stopped before the callbacks, so in the last Moved isFlinging() is already false and the
    // listener is gone.
    if (rest) stopFling();
    if (moved) notify(ScrollPhase::Moved);
    if (rest && !disposed()) notify(ScrollPhase::Stopped);  // the Moved callback may have removed it
}

// The bar's length is to the window as the window is to the full scroll length. For a window of
// 320 and a range of 680 the length is 320 * 320 / 1000 = 102.4. At half the range it has covered
// 106.8 of its 213.6 units of travel and starts at 108.8, margin included.
void ScrollView::layoutBars() {
    const Point lo = minOffset(), hi = maxOffset();
    const float w = opts_.width, h = opts_.height;
    if (vBar_) {
        const float range = hi.y - lo.y;
        // The minimum length keeps the bar visible over long content, and the outer limit keeps it
        // within a small window: at a height of 20 it is 16 long.
        const float len = std::min(std::max(kBarMinLength, h * h / (h + range)), h - 2 * kBarMargin);
        // An axis without range would divide by zero, so its bar rests at the start.
        const float along = range > 0 ? (hi.y - content_->y) / range : 0;
        vBar_->setSize(kBarThickness, len);
        vBar_->placeTopLeft(w - kBarThickness - kBarMargin, kBarMargin + along * (h - 2 * kBarMargin - len));
    }
    if (hBar_) {
        const float range = hi.x - lo.x;
        const float len = std::min(std::max(kBarMinLength, w * w / (w + range)), w - 2 * kBarMargin);
        const float along = range > 0 ? (hi.x - content_->x) / range : 0;
        hBar_->setSize(len, kBarThickness);
        hBar_->placeTopLeft(kBarMargin + along * (w - 2 * kBarMargin - len), h - kBarThickness - kBarMargin);
    }
}

void ScrollView::notify(ScrollPhase phase) {
    if (!opts_.onScroll) return;
    // Copied so that a callback which destroys the view does not destroy the function it is
    // running in.
    auto fn = opts_.onScroll;
    fn(ScrollEvent{phase, contentOffset()});
}

void ScrollView::disposeTree() {
    // Takes the frame listener off while the content and bars it moves still exist, before the
    // base class disposes of the tree.
    stopFling();
    finger_ = -1;
    Group::disposeTree();
}

}  // namespace engine
