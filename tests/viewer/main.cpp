// Draws models to a PNG file with the game's renderer, to judge them by and to make thumbnails from.

#include "lighting.h"

#include "engine/base/data_folder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace pellion {
namespace {

constexpr const char* usage = R"(viewer [OPTION | MODEL [MODEL OPTION]...]...     (applied from left to right)
  --data DIR  --out FILE.png  --size WxH  --samples N (N x N per pixel; 2)  --time FRAMES (prints ms per picture)
  --eye X,Y,Z  --target X,Y,Z  --fov DEGREES  --camera NODE (its pose); by default the view frames everything
  --light day|evening|night|fog|rain|studio  --background RRGGBB|none  --road (a highway to stand on)
  --color MATERIAL=RRGGBB  --emission MATERIAL=RRGGBB  --texture MATERIAL=PICTURE  --emission-map MATERIAL=PICTURE
For the model named last:
  --at X,Y,Z  --turn X,Y,Z  --on NODE (of an earlier model)  --pose CLIP=SECONDS  --hide NODE  --shadow
)";

// All three numbers must be read: "1,0.5,-2" gives a vector, while "1,2" fills two components and
// throws.
Vec3 parseVector(const std::string& text)
{
    Vec3 vector(0);
    if (std::sscanf(text.c_str(), "%f,%f,%f", &vector.x, &vector.y, &vector.z) != 3)
        throw Fault("expected X,Y,Z instead of " + text);
    return vector;
}

Color parseColor(const std::string& text)
{
    // `starts_with` gives 0 or 1, which serves as the start index and so skips a leading "#". Both
    // "#FF8000" and "FF8000" are read as 0xFF8000.
    return text == "none" ? colors::clear : Color::hex(std::stoul(text.substr(text.starts_with('#')), nullptr, 16));
}

// Splits at the first "=", so the value may contain more of them: "a=b=c" gives "a" and "b=c".
std::pair<std::string, std::string> parsePair(const std::string& text)
{
    const std::size_t sign = text.find('=');
    if (sign == std::string::npos)
        throw Fault("expected NAME=VALUE instead of " + text);
    return {text.substr(0, sign), text.substr(sign + 1)};
}

/// In milliseconds: the wall clock, and the processor time of this thread and of all, which a busy machine upsets less.
glm::dvec3 readClocks()
{
    const auto read = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    return {read(CLOCK_MONOTONIC), read(CLOCK_THREAD_CPUTIME_ID), read(CLOCK_PROCESS_CPUTIME_ID)};
}

/// Averages blocks of pixels, and undoes the multiplication by alpha.
Image shrink(const Image& large, int factor)
{
    // `draw` makes the large picture `factor` times the wanted size, so this divides without a
    // remainder.
    Image small(large.size / factor);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                // `i` walks the block row by row: with a factor of 2, `i` = 3 is column 1 of row
                // 1.
                const std::uint8_t* pixel = large.at(x * factor + i % factor, y * factor + i / factor);
                // A glow adds light without covering anything, which a PNG file cannot say.
                sum += Vec4(pixel[0], pixel[1], pixel[2], *std::max_element(pixel, pixel + 4));
            }
            // Colours are weighted by coverage, alpha is a plain average. With a factor of 2, one
            // pixel of (200, 100, 50, 255) and three empty ones give the colour (200, 100, 50) and
            // an alpha of 255 / 4, rounded to 64. Alpha was raised to the largest channel above,
            // so no colour can exceed 255. The lower limit of 1 avoids dividing by zero in an
            // empty block.
            const Vec4 mean(Vec3(sum) * 255.0f / std::max(sum.a, 1.0f), sum.a / float(factor * factor));
            for (int channel = 0; channel < 4; ++channel)
                small.at(x, y)[channel] = std::uint8_t(std::lround(mean[channel]));
        }
    }
    return small;
}

// Builds the scene while it reads the words, then draws it once. Options that concern a model act
// on `last_`, so they must follow the model's name.
class Viewer {
public:
    void read(const std::vector<std::string>& words)
    {
        // Each setter returns false for an option that it does not know, which hands the word to
        // the next one. The two flags without a value are tested before `++i` steps on to the
        // value.
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            if (!word.starts_with("--"))
                place(word);
            else if (word == "--road")
                addRoad();
            else if (word == "--shadow")
                setCastsShadows(*last_);
            else if (++i == words.size())
                throw Fault(word + " needs a value");
            else if (!setView(word, words[i]) && !setModel(word, words[i]) && !setMaterial(word, words[i]))
                throw Fault("unknown option " + word);
        }
    }

    void draw()
    {
        // Draws at the sampled size, for example 2560 x 1440 for a 1280 x 720 picture with 2
        // samples, and `shrink` brings it down again.
        Window window({.size = size_ * samples_, .offscreen = true});
        // Comes before the lighting, because the studio sun takes its heading from the camera.
        aim();
        setUpLighting(light_, camera_.object());
        drawFrame(window);
        if (!shrink(window.readPicture(true), samples_).savePng(output_))
            throw Fault("cannot write " + output_);
        fmt::print("{}: {} triangles in {} draws\n", output_, gpu::statistics().triangles, gpu::statistics().drawCalls);
        if (timedFrames_ > 0)
            time(window);
    }

private:
    void time(Window& window) const
    {
        // Keeps what is left of the first picture out of the measurement.
        window.finish();
        const glm::dvec3 start = readClocks();
        for (int frame = 0; frame < timedFrames_; ++frame) {
            drawFrame(window);
            window.finish();
        }
        // Holds wall, thread and process time per picture. If 10 frames add (200, 50, 80) ms, it
        // prints 20.0 ms per picture, 5.0 on this thread and 80 / 10 - 5 = 3.0 on others.
        const glm::dvec3 each = (readClocks() - start) / double(timedFrames_);
        fmt::print("{:.1f} ms per picture; processor time {:.1f} ms on this thread, {:.1f} ms on others\n", each.x,
                   each.y, each.z - each.y);
    }

    void place(const std::string& resource)
    {
        // `pose` looks up its clips here, so the model is kept along with its node.
        model_ = Model::load(resource);
        // Everything placed hangs below `stage_`, where `--on` and `--camera` search for nodes and
        // `aim` measures the bounds.
        last_ = stage_.addChild("placed");
        addModel(*last_, resource);
    }

    void addRoad()
    {
        const MaterialPtr asphalt = Material::named("road");
        asphalt->shader = Shader::Road;
        // The road is not put below `stage_`, so its 1600 m do not push the default camera away.
        createObject("road").add<MeshRenderer>(Mesh::groundQuad({15.2f, 1600}), asphalt);
    }

    void pose(const std::string& clipName, float time)
    {
        // Without a model there is no clip either, and both cases end in the same fault.
        const KeyframeClip* clip = model_ ? model_->clip(clipName) : nullptr;
        if (!clip)
            throw Fault("there is no clip " + clipName);
        for (const KeyframeTrack& track : clip->tracks) {
            // Searches below the last model only, so an earlier copy of the same model keeps its
            // own pose.
            SceneObject& node = last_->descendant(track.node);
            switch (track.target) {
            case KeyframeTrack::Target::Position: node.setLocalPosition(track.vectorAt(time)); break;
            case KeyframeTrack::Target::Rotation: node.setLocalRotation(track.rotationAt(time)); break;
            case KeyframeTrack::Target::Scale: node.setLocalScale(track.vectorAt(time)); break;
            }
        }
    }

    bool setView(const std::string& option, const std::string& value)
    {
        if (option == "--data") {
            setDataFolder(value);
        } else if (option == "--out") {
            output_ = value;
        } else if (option == "--size") {
            // `stoi` stops at the "x", so "1280x720" gives 1280 and then 720. Without an "x",
            // `npos + 1` wraps to 0 and the whole text is read twice: "512" gives a square.
            size_ = {std::stoi(value), std::stoi(value.substr(value.find('x') + 1))};
        } else if (option == "--samples") {
            // `shrink` divides by this number, so it must not be 0.
            samples_ = std::max(std::stoi(value), 1);
        } else if (option == "--time") {
            timedFrames_ = std::stoi(value);
        } else if (option == "--eye") {
            eye_ = parseVector(value);
        } else if (option == "--target") {
            target_ = parseVector(value);
        } else if (option == "--fov") {
            camera_.fieldOfView = std::stof(value);
        } else if (option == "--camera") {
            // The node is looked up now, so its model must already be placed, but its pose is read
            // in `aim`, after all options have been applied.
            viewpoint_ = stage_.descendant(value);
        } else if (option == "--light") {
            light_ = value;
        } else if (option == "--background") {
            camera_.clear = Camera::Clear::Color;
            camera_.background = parseColor(value);
        } else {
            return false;
        }
        return true;
    }

    bool setModel(const std::string& option, const std::string& value)
    {
        if (option == "--at")
            last_->setLocalPosition(parseVector(value));
        else if (option == "--turn")
            last_->setLocalEuler(parseVector(value));
        else if (option == "--on")
            last_->setParent(stage_.descendant(value), false);
        else if (option == "--hide")
            last_->descendant(value).hide();
        else if (option == "--pose")
            pose(parsePair(value).first, std::stof(parsePair(value).second));
        else
            return false;
        return true;
    }

    static bool setMaterial(const std::string& option, const std::string& value)
    {
        // True for both `--emission` and `--emission-map`.
        const bool emission = option.starts_with("--emission");
        const bool isColor = option == "--color" || option == "--emission";
        if (!isColor && option != "--texture" && option != "--emission-map")
            return false;

        const auto [name, setting] = parsePair(value);
        // Materials are found by name and not through `last_`, so these options need no model
        // before them.
        const MaterialPtr material = Material::named(name);
        if (isColor)
            material->setColor(emission ? property::emissionColor : property::color, parseColor(setting));
        else
            material->setTexture(emission ? property::emissionMap : property::mainTexture, Texture::load(setting));
        // Setting the colour or the map does not switch the keyword, so it is done here for both.
        if (emission)
            material->setKeyword(emissionKeyword, true);
        return true;
    }

    void aim()
    {
        SceneObject& view = camera_.object();
        // A chosen node settles the whole pose, and `--eye` and `--target` are then ignored.
        if (viewpoint_) {
            view.setPosition(viewpoint_->position());
            view.setRotation(viewpoint_->rotation());
            return;
        }
        const Bounds all = drawnBounds(stage_);
        const Vec3 target = target_.value_or(all.center());
        // Backs away until a bit less than half the diagonal fills half the field of view. A
        // diagonal of 10 m at 60 degrees gives 4.5 / tan(30°), about 7.8 m.
        const float distance = glm::length(all.size()) * 0.45f / std::tan(camera_.fieldOfView * degreesToRadians / 2);
        // With only `--target` given, the default eye moves along with it and keeps its direction
        // and distance.
        view.setPosition(eye_.value_or(target + normalized({0.75f, 0.32f, 0.7f}) * distance));
        view.lookAt(target);
    }

    // Must stay the first member, so that the world exists when `createObject` runs in the
    // initializers below.
    World world_;
    SceneObject& stage_ = createObject("stage");
    Camera& camera_ = createObject("camera").add<Camera>();
    ModelPtr model_;
    Ref<SceneObject> last_;
    Ref<SceneObject> viewpoint_;
    std::optional<Vec3> eye_;
    std::optional<Vec3> target_;
    std::string output_ = "view.png";
    std::string light_ = "day";
    Pixels size_{1280, 720};
    int samples_ = 2;
    int timedFrames_ = 0;
};

}  // namespace
}  // namespace pellion

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words.front() == "--help") {
        fmt::print("{}", pellion::usage);
        return 0;
    }
    // Also catches what `std::stoi`, `std::stof` and `std::stoul` throw for a value that is not a
    // number.
    try {
        pellion::Viewer viewer;
        viewer.read(words);
        viewer.draw();
    } catch (const std::exception& error) {
        fmt::print(stderr, "viewer: {}\n", error.what());
        return 1;
    }
    // Faults that were recorded without being thrown still make the run fail, even though the
    // picture has been written. The viewer is already destroyed here, so faults from its teardown
    // count too.
    return pellion::takeFaults().empty() ? 0 : 1;
}
