#pragma once

#include <filesystem>
#include <optional>

#include "engine/display/DisplayObject.hpp"
#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Saves pictures of the screen on the Windows phone, where only the host can read it. The host is
/// asked in every frame until it has the picture.
class WPDisplayWrapper {
public:
    WPDisplayWrapper() { start(); }

    void start();
    void stop() { frames_.disconnect(); }

    void captureScreenToFile(std::filesystem::path path, Action callback = {});
    /// The region is in pixels. A capture that is under way is dropped.
    void captureScreenRegionToFile(std::filesystem::path path, Bounds region, Action callback = {});

    /// Captures the object's place on the screen; without an object, all of it. Without a file name
    /// it only forgets the last file.
    void save(const DisplayObject* object, const std::string& filename,
              Directory baseDir = Directory::documents);

    /// Whether the file of the last `save` has been written.
    bool isFileAvailable() const { return fileAvailable_; }

    /// Calls back once that is so, which may be at once. It replaces an earlier callback.
    void waitForFile(Action callback);

    /// A picture of that part of the screen, lying exactly over it.
    static Ref<DisplayObject> captureBounds(const Bounds& bounds, bool saveToAlbum = false);

private:
    struct Capture {
        std::filesystem::path path;
        Bounds region;
        Action callback;
        int attempts = 0;
    };

    void tryCapture();
    void onFileAvailable();

    std::optional<Capture> capture_;
    bool fileAvailable_ = false;
    Action waitingForFile_;
    Connection frames_;
};

}  // namespace qv
