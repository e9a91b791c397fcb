#include "game/audio/music_end_notice.h"

namespace zx {

MusicEndNotice::MusicEndNotice() : shared_(std::make_shared<Shared>()) {}

void MusicEndNotice::setPost(Post post) { shared_->post = std::move(post); }

void MusicEndNotice::setDeliver(Deliver deliver) { shared_->deliver = std::move(deliver); }

std::uint64_t MusicEndNotice::arm()
{
    shared_->current = ++shared_->issued;
    return shared_->current;
}

void MusicEndNotice::cancel() { shared_->current = 0; }

void MusicEndNotice::reached(std::uint64_t ticket)
{
    if (ticket == 0 || !shared_->post) return;
    // The task may outlive this object (a queued event at shut-down): it holds the state weakly.
    shared_->post([weak = std::weak_ptr<Shared>(shared_), ticket] {
        const auto shared = weak.lock();
        if (!shared || shared->current != ticket) return;
        shared->current = 0;
        if (shared->deliver) shared->deliver();
    });
}

} // namespace zx
