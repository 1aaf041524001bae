#pragma once

// Qt's raster engine fills and converts large images on pooled threads, and
// Qt's threads are detached: destroying the application object tells them to
// end but does not wait until they have. Made before the application object
// and destroyed after it, this waits (two seconds at most) until no pooled
// thread is left, so that none is still ending while the sheet module unloads
// or the process ends; the leak checker of the sanitizer builds stops every
// thread at the end and fails on one it finds ending.
class PooledThreadsEnd {
public:
    PooledThreadsEnd() = default;
    ~PooledThreadsEnd();
    PooledThreadsEnd(const PooledThreadsEnd&) = delete;
    PooledThreadsEnd& operator=(const PooledThreadsEnd&) = delete;
};
