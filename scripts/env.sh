# Sourced by the scripts: one build folder and generator for all of them.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VORLIN_BUILD_DIR:-$root/build}"
jobs=$(nproc 2>/dev/null || echo 2)
configure() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    fi
}
