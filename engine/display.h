#pragma once
// The display tree: groups, pictures, rectangles, texts and sprites, drawn in
// the order of their groups' children (later children on top).
//
// Objects are owned by their parent group. Game code keeps plain pointers to
// them; a pointer stays valid until the object is removed (removeSelf, or its
// group is removed). Removing an object disposes its whole subtree: handlers
// are dropped, tweens on it end without completing, touch focus on it is let go.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"

namespace engine {

class Group;

enum class Phase { Began, Moved, Ended, Cancelled };

const char* phaseName(Phase p);

struct TouchEvent {
    Phase phase = Phase::Began;
    int id = 0;               // finger id
    float x = 0, y = 0;       // content units
    float xStart = 0, yStart = 0;
    class DisplayObject* target = nullptr;  // the object receiving this delivery
};

// Returns true when the touch is handled; false passes the same phase on to
// the next object beneath.
using TouchHandler = std::function<bool(const TouchEvent&)>;

// Reference points, as fractions of the object's width and height.
struct Anchor {
    float x = 0.5f;
    float y = 0.5f;
    static constexpr Anchor centre() { return {0.5f, 0.5f}; }
    static constexpr Anchor topLeft() { return {0, 0}; }
    static constexpr Anchor topCentre() { return {0.5f, 0}; }
    static constexpr Anchor topRight() { return {1, 0}; }
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Position of the reference point in the parent's units; rotation and scale
    // turn about that point. Rotation is in degrees clockwise; a negative scale mirrors.
    float x = 0;
    float y = 0;
    float alpha = 1;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;
    // A hidden object draws nothing and takes no touch, whatever its alpha.
    bool isVisible = true;
    // Lets an object at alpha 0 take touches.
    bool isHitTestable = false;
    // Label for logs and the debug view.
    std::string name;

    // Display size in the object's own units (before scale).
    virtual float width() const { return 0; }
    virtual float height() const { return 0; }
    // Changes the display size; ignored by groups and texts.
    virtual void setSize(float w, float h) {}

    // Moves the reference point without moving the object on screen.
    void setAnchor(Anchor a);
    Anchor anchor() const { return anchor_; }
    // Places the object so that its unturned top-left corner is at (left, top).
    void placeTopLeft(float left, float top);
    // Places the object so that its unturned centre is at (cx, cy).
    void placeCentre(float cx, float cy);

    // The group this object belongs to (null for the stage or after removal).
    Group* parent() const { return parent_; }
    // Removes the object from its group and disposes it with its subtree.
    void removeSelf();
    // True once the object was removed.
    bool disposed() const { return disposed_; }
    // Draws the object above (below) its siblings.
    void toFront();
    void toBack();

    void setTouchHandler(TouchHandler h) { handler_ = std::move(h); }
    void clearTouchHandler() { handler_ = nullptr; }
    bool hasTouchHandler() const { return static_cast<bool>(handler_); }
    // Delivers one touch phase to the handler; false when there is none.
    bool deliverTouch(const TouchEvent& e);

    // Transform from own units to the parent's units, and to content units.
    Affine localTransform() const;
    Affine worldTransform() const;
    // Content point -> own units (false when the transform is degenerate).
    bool contentToLocal(Point content, Point* local) const;
    // Own bounds in own units: the display size placed about the reference point.
    virtual Rect localBounds() const;
    // True when the point (own units) hits the object's shape.
    virtual bool hitsLocal(Point local) const { return localBounds().contains(local); }
    // Visible here and in every ancestor.
    bool visibleInTree() const;
    // Alpha times the alpha of every ancestor.
    float alphaInTree() const;

    // Draws the object with the given parent transform and inherited alpha.
    virtual void draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const = 0;
    virtual bool isGroup() const { return false; }

protected:
    friend class Group;
    virtual void disposeTree();

    Anchor anchor_{};
    Group* parent_ = nullptr;
    bool disposed_ = false;
    TouchHandler handler_;
};

using ObjectRef = std::shared_ptr<DisplayObject>;
using WeakObject = std::weak_ptr<DisplayObject>;

// A container. Its origin is (0, 0) of its own units; it has no size of its own.
class Group : public DisplayObject {
public:
    Group() = default;
    // Disposes the children, as a removal would; ones held elsewhere forget it.
    ~Group() override;
    // Creates a child on top of the others.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto obj = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = obj.get();
        attach(std::move(obj), -1);
        return raw;
    }
    // Shorthands for the common children.
    class Group* addGroup();
    class Image* addImage(std::string path, float w, float h);
    class RectShape* addRect(float w, float h, Color fill = {});
    class RectShape* addRoundedRect(float w, float h, float radius, Color fill = {});
    class Text* addText(std::string text, std::string font, float size, Color color = {}, float wrapWidth = 0);

    // Moves an object (from any group) into this one at `index` (0 = bottom,
    // -1 or past the end = top). The object keeps its properties.
    void insert(DisplayObject* obj, int index = -1);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* child(int i) const;
    int indexOf(const DisplayObject* obj) const;
    const std::vector<ObjectRef>& children() const { return children_; }
    // Removes and disposes every child.
    void clear();

    // Limits drawing and hits of the children to a rectangle of own units.
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }
    // When false, nothing in the group takes touches (a scene leaving the screen).
    bool touchEnabled = true;

    void setAnchor(Anchor) = delete;
    Rect localBounds() const override;
    bool hitsLocal(Point) const override;
    void draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const override;
    bool isGroup() const override { return true; }

    // Takes ownership of a ready object (used by add and by containers).
    void attach(ObjectRef obj, int index);

    // Detaches a child without disposing it; returns the owning reference.
    ObjectRef detach(DisplayObject* obj);

protected:
    void disposeTree() override;

private:
    std::vector<ObjectRef> children_;
    std::optional<Rect> clip_;
};

// A picture shown at a given display size. A missing file draws as a placeholder.
class Image : public DisplayObject {
public:
    Image(std::string path, float w, float h) : path_(std::move(path)), w_(w), h_(h) {}
    const std::string& path() const { return path_; }
    void setPath(std::string p) { path_ = std::move(p); }
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h) override { w_ = w; h_ = h; }

    Color tint{};
    BlendMode blend = BlendMode::Normal;
    // The picture covers its whole box (a splash, a full-screen view): the
    // stand-in for it, while it is missing, hides what lies beneath too.
    bool opaque = false;
    // The stand-in for it, while it is missing, shows the file name (a
    // particle's does not: a stream of them would trail letters).
    bool labelled = true;
    // Sets or removes the picture's mask.
    void setMask(std::optional<Mask> m) { mask_ = std::move(m); }
    Mask* mask() { return mask_ ? &*mask_ : nullptr; }
    const Mask* mask() const { return mask_ ? &*mask_ : nullptr; }

    void draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const override;

private:
    std::string path_;
    float w_, h_;
    std::optional<Mask> mask_;
};

// A filled rectangle, optionally with rounded corners and an outline.
class RectShape : public DisplayObject {
public:
    RectShape(float w, float h, Color fillColor = {}, float cornerRadius = 0)
        : fill(fillColor), radius(cornerRadius), w_(w), h_(h) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h) override { w_ = w; h_ = h; }
    Color fill;
    float radius = 0;
    float strokeWidth = 0;
    Color stroke{};
    void draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const override;

private:
    float w_, h_;
};

// A text in a named font; lines are centred. Its size is measured as drawn.
class Text : public DisplayObject {
public:
    Text(std::string text, std::string font, float size, Color color = {}, float wrapWidth = 0);
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextStyle& style() const { return style_; }
    Color color;
    float width() const override;
    float height() const override;
    void draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const override;

private:
    void measure() const;
    std::string text_;
    TextStyle style_;
    mutable std::optional<Size> size_;
};

// One frame of a sprite sheet: its rectangle on the sheet and where that
// rectangle lies inside the untrimmed frame (offset and full size).
struct SpriteFrame {
    Rect sheet;
    float offsetX = 0, offsetY = 0;
    float sourceW = 0, sourceH = 0;
};

struct SpriteSequence {
    std::string name;
    std::vector<int> frames;  // 1-based frame numbers
    double timeMs = 0;        // time of one pass through the frames
    int loopCount = 1;        // 0: for ever
    bool bounce = false;      // forward then backward on every loop
};

struct SpriteSheet {
    std::string path;
    Size contentSize;  // the sheet's declared size, which frame rectangles use
    std::vector<SpriteFrame> frames;
};

struct SpriteEvent {
    std::string phase;  // "began", "loop", "ended"
    std::string sequence;
};

// An animated picture from a sprite sheet, played by named sequences.
class Sprite : public DisplayObject {
public:
    Sprite(std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> sequences);
    ~Sprite() override;
    // The sheet's picture (empty without a sheet).
    const std::string& sheetPath() const;
    // Chooses a sequence and shows its first frame (unknown names are logged).
    void setSequence(const std::string& name);
    const std::string& sequence() const { return current_.name; }
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // 1-based frame number of the sheet that is shown.
    int frame() const;
    void setListener(std::function<void(const SpriteEvent&)> l) { listener_ = std::move(l); }
    // Advances the animation to the clock time; called by the engine every frame.
    void advance(double nowMs);

    // Display size; defaults to the first frame's untrimmed size.
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h) override { w_ = w; h_ = h; }
    void draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const override;

private:
    std::shared_ptr<const SpriteSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    SpriteSequence current_;
    int index_ = 0;  // position within current_.frames
    bool playing_ = false;
    bool started_ = false;
    double startMs_ = 0;
    float w_ = 0, h_ = 0;
    std::function<void(const SpriteEvent&)> listener_;
};

// Calls fn for every sprite in the tree (the engine advances them each frame);
// sprites are known from their creation, so the tree is not walked.
void forEachSprite(Group& root, const std::function<void(Sprite&)>& fn);

}  // namespace engine
