/*
 * Implements the tree of things on screen: each group owns its children through shared references,
 * and a child points back at its parent with a plain pointer. Drawing walks down the tree,
 * multiplying transforms and alpha, and each visible leaf hands itself to a Canvas; hit tests walk
 * down too, with inverted transforms. Removing an object detaches it and disposes its whole
 * subtree, while moving it only detaches and attaches. Sprites also enter themselves in a global
 * list, from which forEachSprite picks those under a given root.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Began: return "began";
        case Phase::Moved: return "moved";
        case Phase::Ended: return "ended";
        case Phase::Cancelled: return "cancelled";
    }
    return "?";
}

// ---------------------------------------------------------------- DisplayObject

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAnchor(Anchor a) {
    // The new reference point, in the parent's units, becomes the new position,
    // so the object stays where it is drawn.
    const Rect b = localBounds();
    // The bounds must be read before anchor_ changes, as they depend on it. A 100x50 object at
    // (200, 100) with anchor (0.5, 0.5) that gets anchor (0, 0) has newRef (-50, -25), so unturned
    // and unscaled it moves to (150, 75).
    const Point newRef{b.x + a.x * width(), b.y + a.y * height()};
    const Point p = localTransform().apply(newRef);
    anchor_ = a;
    x = p.x;
    y = p.y;
}

void DisplayObject::placeTopLeft(float left, float top) {
    // Rotation is not taken into account. With left 10, anchor 0.5, width 100 and xScale 2, x
    // becomes 10 + 0.5 * 100 * 2 = 110.
    x = left + anchor_.x * width() * xScale;
    y = top + anchor_.y * height() * yScale;
}

void DisplayObject::placeCentre(float cx, float cy) {
    // A centred anchor needs no shift; with anchor 0, width 100 and scale 1, a cx of 240 gives x =
    // 190.
    x = cx + (anchor_.x - 0.5f) * width() * xScale;
    y = cy + (anchor_.y - 0.5f) * height() * yScale;
}

void DisplayObject::removeSelf() {
    if (disposed_) return;
    if (parent_) {
        // Keep ourselves alive until the subtree is disposed.
        ObjectRef keep = parent_->detach(this);
        disposeTree();
    } else {
        disposeTree();
    }
}

void DisplayObject::disposeTree() {
    disposed_ = true;
    // Dropping the handler frees what it captured, which might otherwise keep objects alive in a
    // cycle, and makes deliverTouch refuse further touches.
    handler_ = nullptr;
}

void DisplayObject::toFront() {
    // Children are drawn in list order, so the end of the list is on top. insert takes the object
    // out and puts it back, with -1 meaning the end.
    if (parent_) parent_->insert(this, -1);
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(this, 0);
}

bool DisplayObject::deliverTouch(const TouchEvent& e) {
    if (!handler_ || disposed_) return false;
    // The handler may remove this object; keep it (and the handler) alive meanwhile.
    ObjectRef keep = shared_from_this();
    TouchHandler h = handler_;
    // The target is set on a copy, so the caller's event stays as it was when offered to another
    // object.
    TouchEvent ev = e;
    ev.target = this;
    return h(ev);
}

Affine DisplayObject::localTransform() const { return Affine::make(x, y, rotation, xScale, yScale); }

Affine DisplayObject::worldTransform() const {
    Affine m = localTransform();
    // Parents multiply on the left, so a point passes through the object's own transform first and
    // the outermost group's last.
    for (const Group* p = parent_; p; p = p->parent()) m = p->localTransform() * m;
    return m;
}

bool DisplayObject::contentToLocal(Point content, Point* local) const {
    bool ok = false;
    const Affine inv = worldTransform().inverse(&ok);
    // There is no inverse when, for instance, a scale along the chain is 0; the output point is
    // then left unwritten.
    if (!ok) return false;
    *local = inv.apply(content);
    return true;
}

Rect DisplayObject::localBounds() const {
    const float w = width(), h = height();
    return {-anchor_.x * w, -anchor_.y * h, w, h};
}

bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->isVisible) return false;
    return true;
}

float DisplayObject::alphaInTree() const {
    float a = 1;
    for (const DisplayObject* o = this; o; o = o->parent_) a *= o->alpha;
    return a;
}

// ---------------------------------------------------------------- Group

Group::~Group() {
    // Dropped without being removed: the subtree goes as a removal would take
    // it, so children kept elsewhere are disposed and do not point at us.
    clear();
}

Group* Group::addGroup() { return add<Group>(); }

Image* Group::addImage(std::string path, float w, float h) { return add<Image>(std::move(path), w, h); }

RectShape* Group::addRect(float w, float h, Color fill) { return add<RectShape>(w, h, fill); }

RectShape* Group::addRoundedRect(float w, float h, float radius, Color fill) {
    return add<RectShape>(w, h, fill, radius);
}

Text* Group::addText(std::string text, std::string font, float size, Color color, float wrapWidth) {
    return add<Text>(std::move(text), std::move(font), size, color, wrapWidth);
}

void Group::attach(ObjectRef obj, int index) {
    // A disposed group takes no children: the reference is dropped, and the object dies with it if
    // nobody else holds one.
    if (!obj || disposed_) return;
    obj->parent_ = this;
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(obj));
    else
        children_.insert(children_.begin() + index, std::move(obj));
}

ObjectRef Group::detach(DisplayObject* obj) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectRef& c) { return c.get() == obj; });
    if (it == children_.end()) return nullptr;
    // Moving the reference out before the erase keeps the object alive. The caller decides whether
    // this is a move or a removal.
    ObjectRef keep = std::move(*it);
    children_.erase(it);
    keep->parent_ = nullptr;
    return keep;
}

void Group::insert(DisplayObject* obj, int index) {
    if (!obj || obj == this || obj->disposed()) return;
    for (const Group* p = this; p; p = p->parent())
        if (p == obj) return;  // a group cannot go inside itself
    ObjectRef ref;
    if (obj->parent_) {
        // The index counts positions after the object has left its old place: in A, B, C, moving A
        // to index 1 gives B, A, C.
        ref = obj->parent_->detach(obj);
    } else {
        // An object without a parent must already be owned by a shared reference elsewhere, or
        // this throws.
        ref = obj->shared_from_this();
    }
    attach(std::move(ref), index);
}

DisplayObject* Group::child(int i) const {
    if (i < 0 || i >= numChildren()) return nullptr;
    return children_[i].get();
}

int Group::indexOf(const DisplayObject* obj) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == obj) return i;
    return -1;
}

void Group::clear() {
    std::vector<ObjectRef> old;
    // The group is already empty while its children are disposed, and the local list keeps them
    // alive until the loop is through.
    old.swap(children_);
    for (auto& c : old) {
        c->parent_ = nullptr;
        c->disposeTree();
    }
}

void Group::disposeTree() {
    // The disposed mark comes before the children go, so attach refuses anything added meanwhile.
    DisplayObject::disposeTree();
    clear();
}

Rect Group::localBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Hidden children count too, and the clip rectangle is not applied.
    for (const auto& c : children_) {
        const Rect b = c->localBounds();
        const Affine m = c->localTransform();
        // A turned child can have its extremes at any corner, so all four are mapped into this
        // group's units.
        const Point pts[4] = {m.apply({b.x, b.y}), m.apply({b.x + b.w, b.y}), m.apply({b.x, b.y + b.h}),
                              m.apply({b.x + b.w, b.y + b.h})};
        for (const Point& p : pts) {
            // The first corner seeds the box; starting from zeros would stretch it to take in the
            // origin. An empty group keeps a box of size 0.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Group::hitsLocal(Point p) const {
    // A group is hit where one of its shown children is hit.
    if (clip_ && !clip_->contains(p)) return false;
    for (const auto& c : children_) {
        if (!c->isVisible) continue;
        bool ok = false;
        // Each child tests the point in its own units; one without an inverse, such as a child
        // scaled to 0, cannot be hit.
        const Point q = c->localTransform().inverse(&ok).apply(p);
        if (ok && c->hitsLocal(q)) return true;
    }
    return false;
}

void Group::draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const {
    if (!isVisible) return;
    const float a = parentAlpha * alpha;
    // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, so a group at 0 skips its whole
    // subtree.
    if (a <= 0) return;
    const Affine world = parentWorld * localTransform();
    // The clip is in this group's own units. Every push needs its pop, so no return may come in
    // between.
    if (clip_) canvas.pushClip(*clip_, world);
    // Copy the list: a draw never changes the tree, but keep iteration robust.
    for (const auto& c : children_) c->draw(canvas, world, a);
    if (clip_) canvas.popClip();
}

// ---------------------------------------------------------------- Image, RectShape

void Image::draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const {
    if (!isVisible) return;
    const float a = parentAlpha * alpha;
    if (a <= 0) return;
    ImageDraw d;
    // The path and mask are passed as a view and a pointer into this object, not as copies.
    d.path = path_;
    d.local = localBounds();
    d.world = parentWorld * localTransform();
    d.alpha = a;
    d.tint = tint;
    d.blend = blend;
    d.mask = mask_ ? &*mask_ : nullptr;
    d.opaque = opaque;
    d.label = labelled;
    canvas.image(d);
}

void RectShape::draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const {
    if (!isVisible) return;
    const float a = parentAlpha * alpha;
    if (a <= 0) return;
    canvas.rect(localBounds(), parentWorld * localTransform(), fill, a, radius, strokeWidth, stroke);
}

// ---------------------------------------------------------------- Text

namespace {
Size estimateText(const TextStyle& style, std::string_view text) {
    // Half an em per character, wrapped at the wrap width.
    const float lineH = style.size * 1.2f;
    float widest = 0, lineW = 0;
    int lines = 1;
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            lineW = 0;
            continue;
        }
        if ((static_cast<unsigned char>(ch) & 0xC0) == 0x80) continue;  // UTF-8 continuation
        lineW += style.size * 0.5f;
        if (style.wrapWidth > 0 && lineW > style.wrapWidth) {
            ++lines;
            lineW = style.size * 0.5f;
        }
        widest = std::max(widest, lineW);
    }
    // Matters when a single character is wider than the wrap width.
    if (style.wrapWidth > 0) widest = std::min(widest, style.wrapWidth);
    return {widest, lineH * lines};
}

Size (*g_measurer)(const TextStyle&, std::string_view) = &estimateText;
}  // namespace

Size measureText(const TextStyle& style, std::string_view text) { return g_measurer(style, text); }

// Null brings the estimate back, so the pointer can be called without a check. Texts measured
// earlier keep their cached size until their text is set again.
void setTextMeasurer(Size (*m)(const TextStyle&, std::string_view)) { g_measurer = m ? m : &estimateText; }

Text::Text(std::string text, std::string font, float size, Color c, float wrapWidth)
    : color(c), text_(std::move(text)) {
    style_.font = std::move(font);
    style_.size = size;
    style_.wrapWidth = wrapWidth;
}

void Text::setText(std::string t) {
    // Keep the reference point where it is: the text grows about it.
    text_ = std::move(t);
    size_.reset();
}

void Text::measure() const {
    // Measured on first need and then kept, so repeated width, height and draw calls cost one
    // measurement per text.
    if (!size_) size_ = measureText(style_, text_);
}

float Text::width() const {
    measure();
    return size_->w;
}

float Text::height() const {
    measure();
    return size_->h;
}

void Text::draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const {
    if (!isVisible || text_.empty()) return;
    const float a = parentAlpha * alpha;
    if (a <= 0) return;
    TextDraw d;
    d.text = text_;
    d.style = &style_;
    d.local = localBounds();
    d.world = parentWorld * localTransform();
    d.alpha = a;
    d.color = color;
    canvas.text(d);
}

// ---------------------------------------------------------------- Sprite

namespace {
// Every sprite alive, in the order they were made.
std::vector<Sprite*>& liveSprites() {
    // The pointers own nothing: the constructor adds each sprite and the destructor takes it out,
    // so the list never keeps a sprite alive.
    static std::vector<Sprite*> sprites;
    return sprites;
}
}  // namespace

Sprite::Sprite(std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    liveSprites().push_back(this);
    if (sheet_ && !sheet_->frames.empty()) {
        // The first frame's untrimmed size becomes the display size, to which draw stretches the
        // other frames as well.
        w_ = sheet_->frames[0].sourceW;
        h_ = sheet_->frames[0].sourceH;
    }
    if (!sequences_.empty()) current_ = sequences_[0];
}

Sprite::~Sprite() {
    auto& all = liveSprites();
    all.erase(std::find(all.begin(), all.end(), this));
}

const std::string& Sprite::sheetPath() const {
    static const std::string none;
    return sheet_ ? sheet_->path : none;
}

void Sprite::setSequence(const std::string& seqName) {
    for (const auto& s : sequences_) {
        if (s.name == seqName) {
            // Choosing a sequence also rewinds and stops it, so play must be called afterwards. An
            // unknown name leaves the current sequence as it is.
            current_ = s;
            index_ = 0;
            playing_ = false;
            started_ = false;
            return;
        }
    }
    logOnce("sprite-seq:" + seqName, "sprite: unknown sequence " + seqName);
}

void Sprite::play() {
    if (playing_) return;
    playing_ = true;
    // index_ is kept, so play after pause goes on from the frame shown; the next advance then
    // works out a new start time.
    started_ = false;
    if (listener_) listener_({"began", current_.name});
}

void Sprite::pause() { playing_ = false; }

int Sprite::frame() const {
    if (current_.frames.empty()) return 1;
    // index_ counts from 0 within the sequence, while the value returned is a frame number of the
    // sheet, counted from 1.
    return current_.frames[std::clamp<int>(index_, 0, static_cast<int>(current_.frames.size()) - 1)];
}

void Sprite::advance(double nowMs) {
    if (!playing_ || current_.frames.empty()) return;
    const int n = static_cast<int>(current_.frames.size());
    if (!started_) {
        // Continue from the frame shown: the pass starts as if it had reached it now.
        started_ = true;
        const double perFrame = current_.timeMs > 0 ? current_.timeMs / n : 0;
        // With 4 frames in 400 ms and index 2 showing, the start is set 200 ms back, so 100 ms
        // later the step is 3.
        startMs_ = nowMs - perFrame * index_;
        return;
    }
    const double perFrame = current_.timeMs > 0 ? current_.timeMs / n : 1000.0 / 30.0;
    // The step comes from elapsed time, not from the number of calls, so a slow frame skips
    // pictures instead of slowing the animation. The small addend keeps a quotient just under a
    // whole number, through rounding, from falling one step short.
    const long long step = static_cast<long long>(std::floor((nowMs - startMs_) / perFrame + 1e-9));
    // With 4 frames of 100 ms, 950 ms gives step 9, which is pass 2 and position 1.
    const long long pass = step / n;
    const int within = static_cast<int>(step % n);
    // A loopCount of 0 or less never gets here, so the sequence runs until paused or changed.
    if (current_.loopCount > 0 && pass >= current_.loopCount) {
        // A bouncing sequence with an even number of passes finishes on its way back, at the first
        // frame; the others finish on the last.
        index_ = current_.bounce && (current_.loopCount % 2 == 0) ? 0 : n - 1;
        playing_ = false;
        if (listener_) {
            // The listener may replace itself or remove this sprite, so a copy is called while the
            // sprite is held. playing_ is already false, so it may also call play again.
            auto l = listener_;
            ObjectRef keep = shared_from_this();
            l({"ended", current_.name});
        }
        return;
    }
    const bool backwards = current_.bounce && (pass % 2 == 1);
    // With 4 frames, bouncing passes run 0 1 2 3 and then 3 2 1 0.
    const int newIndex = backwards ? n - 1 - within : within;
    // Comparing with index_ keeps several advances within the same step from reporting the loop
    // more than once.
    const bool looped = pass > 0 && within == 0 && newIndex != index_;
    index_ = newIndex;
    if (looped && listener_) listener_({"loop", current_.name});
}

void Sprite::draw(Canvas& canvas, const Affine& parentWorld, float parentAlpha) const {
    if (!isVisible || !sheet_) return;
    const float a = parentAlpha * alpha;
    if (a <= 0) return;
    const int f = frame();
    // A sequence may name a frame the sheet does not have; nothing is drawn then.
    if (f < 1 || f > static_cast<int>(sheet_->frames.size())) return;
    const SpriteFrame& fr = sheet_->frames[f - 1];
    const Rect b = localBounds();
    // The trimmed rectangle sits at its offset inside the untrimmed frame,
    // which is stretched to the display size.
    const float sx = fr.sourceW > 0 ? w_ / fr.sourceW : 1;
    const float sy = fr.sourceH > 0 ? h_ / fr.sourceH : 1;
    ImageDraw d;
    d.path = sheet_->path;
    // If a frame 100 wide untrimmed is shown 50 wide, sx is 0.5; a trimmed part 60 wide at offset
    // 20 then starts 10 in and is 30 wide.
    d.local = {b.x + fr.offsetX * sx, b.y + fr.offsetY * sy, fr.sheet.w * sx, fr.sheet.h * sy};
    d.world = parentWorld * localTransform();
    d.alpha = a;
    d.source = &fr.sheet;
    d.sheetSize = sheet_->contentSize;
    canvas.image(d);
}

void forEachSprite(Group& root, const std::function<void(Sprite&)>& fn) {
    // Collect first: a sprite's listener may change the tree.
    std::vector<std::weak_ptr<DisplayObject>> found;
    for (Sprite* s : liveSprites()) {
        if (s->disposed()) continue;
        const Group* top = s->parent();
        while (top && top != &root) top = top->parent();
        // Sprites outside this root end the climb at null and are left out. Weak references let
        // one destroyed by an earlier call be skipped below.
        if (top) found.push_back(s->weak_from_this());
    }
    for (auto& w : found) {
        auto s = w.lock();
        if (s && !s->disposed()) fn(static_cast<Sprite&>(*s));
    }
}

}  // namespace engine
