// Picture decoding, a worker thread (where there are threads) for asynchronous loads, in-order delivery.
#include "platform/resources/texture_cache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/log.h"
#include "platform/render/image_decoding.h"
#include "platform/render/image_reduction.h"
#include "platform/resources/content_files.h"

namespace px {
namespace {

// A page without shared memory has no threads: its loads are decoded on the main thread, one a frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

// A decoded picture with the scale it was drawn at and the reductions made on loading.
struct LoadedImage {
    DecodedImage image;
    float pixelsPerUnit = 1;
    float reduction = 1;
    Size contentSize;
};

// Reads, decodes and reduces one picture of the set; safe on any thread.
std::optional<LoadedImage> decode(const ContentFiles& content, const PictureSet& set,
                                  const std::string& file) {
    const PictureFile found = set.locate(content, file);
    auto bytes = content.readBytes(found.path);
    if (!bytes) return std::nullopt;
    std::string fault;
    auto decoded = decodeImage(bytes->data(), bytes->size(), fault);
    if (!decoded) {
        log("texture: cannot decode \"%s\": %s", found.path.c_str(), fault.c_str());
        return std::nullopt;
    }
    if (!fault.empty())
        log("texture: \"%s\" is damaged (%s); drawn as far as it goes", found.path.c_str(), fault.c_str());
    LoadedImage loaded{std::move(*decoded), found.pixelsPerUnit, 1, {}};
    loaded.contentSize = {float(loaded.image.width) / found.pixelsPerUnit,
                          float(loaded.image.height) / found.pixelsPerUnit};
    if (set.reduction() < 1) {
        loaded.image = reduceImage(loaded.image, set.reduction());
        loaded.reduction = set.reduction();
    }
    return loaded;
}

} // namespace

struct TextureCache::Impl {
    struct Request {
        std::string file;
        std::function<void(Texture*)> done; // main thread only
        bool finished = false;              // guarded by mutex
        std::optional<LoadedImage> decoded; // guarded by mutex until finished
    };

    Impl(const ContentFiles& content, bool deterministic)
        : content(content), deterministic(deterministic), set(PictureSet::base(content)) {}

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            if (stopping) break;
            auto request = queue.front();
            queue.pop_front();
            lock.unlock();
            auto decoded = decode(content, set, request->file);
            lock.lock();
            request->decoded = std::move(decoded);
            request->finished = true;
            finishedOne.notify_all();
        }
    }

    // Without a worker: the oldest queued request, which is the oldest unfinished one.
    void decodeOnThisThread(Request& request) {
        queue.pop_front();
        request.decoded = decode(content, set, request.file);
        request.finished = true;
    }

    Texture* store(const std::string& file, LoadedImage loaded) {
        RefPtr<Texture> texture =
            Texture::create(file, loaded.image.width, loaded.image.height, std::move(loaded.image.pixels));
        if (!texture) return nullptr;
        texture->setScale(loaded.pixelsPerUnit, loaded.reduction, loaded.contentSize);
        textures[file] = texture;
        ++stored;
        return texture.get();
    }

    const ContentFiles& content;
    const bool deterministic;
    PictureSet set; // changed only while nothing loads
    std::unordered_map<std::string, RefPtr<Texture>> textures;
    uint64_t stored = 0;
    std::deque<std::shared_ptr<Request>> pending; // main thread: every request in order

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finishedOne;
    std::deque<std::shared_ptr<Request>> queue; // waiting for the worker
    bool stopping = false;
    std::thread worker;
};

TextureCache::TextureCache(const ContentFiles& content, bool deterministic)
    : impl_(std::make_unique<Impl>(content, deterministic)) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = getTextureForKey(file)) return cached;
    auto decoded = decode(impl_->content, impl_->set, file);
    return decoded ? impl_->store(file, std::move(*decoded)) : nullptr;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> done) {
    auto request = std::make_shared<Impl::Request>();
    request->file = file;
    request->done = std::move(done);
    impl_->pending.push_back(request);
    std::lock_guard lock(impl_->mutex);
    if (getTextureForKey(file)) {
        request->finished = true; // nothing to decode; delivered in its turn
        return;
    }
    impl_->queue.push_back(request);
    if (!kWorkerThread) return;
    if (!impl_->worker.joinable()) impl_->worker = std::thread([impl = impl_.get()] { impl->work(); });
    impl_->wake.notify_one();
}

void TextureCache::usePictureSet(PictureSet set) {
    std::lock_guard lock(impl_->mutex);
    impl_->set = std::move(set);
}

const PictureSet& TextureCache::pictureSet() const {
    return impl_->set;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = impl_->textures.find(file);
    return it == impl_->textures.end() ? nullptr : it->second.get();
}

void TextureCache::forEachTexture(const std::function<void(Texture&)>& visit) const {
    for (const auto& [file, texture] : impl_->textures)
        visit(*texture);
}

uint64_t TextureCache::storedCount() const {
    return impl_->stored;
}

void TextureCache::removeAllTextures() {
    impl_->textures.clear();
}

size_t TextureCache::pendingLoads() const {
    return impl_->pending.size();
}

void TextureCache::deliverCompletedLoads() {
    // Requests made by these call-backs wait for a later frame.
    size_t allowed = impl_->deterministic || !kWorkerThread ? 1 : impl_->pending.size();
    while (allowed-- > 0 && !impl_->pending.empty()) {
        auto request = impl_->pending.front();
        if (!kWorkerThread && !request->finished) impl_->decodeOnThisThread(*request);
        std::optional<LoadedImage> decoded;
        {
            std::unique_lock lock(impl_->mutex);
            if (impl_->deterministic)
                impl_->finishedOne.wait(lock, [&] { return request->finished; });
            else if (!request->finished)
                return;
            decoded = std::move(request->decoded);
        }
        impl_->pending.pop_front();
        Texture* texture = getTextureForKey(request->file);
        if (!texture && decoded) texture = impl_->store(request->file, std::move(*decoded));
        // Held so that a call-back which empties the cache still gets a live texture.
        RefPtr<Texture> keep(texture);
        if (request->done) request->done(texture);
    }
}

} // namespace px
