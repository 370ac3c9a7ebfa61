# One run at a time per work tree for the scripts that build and run things there (scripts/test,
# run and package, bench/run, docs/take_screenshots.sh): they share the build folders and the
# Wine prefixes. Sourced; bash only.
#
#   hold_tree_lock SCRIPT ARGS...   runs SCRIPT ARGS anew under the lock, unless this run holds
#                                   it already (then it returns)
#
# The lock is held by flock itself, so nothing that the run starts can keep it.
hold_tree_lock() {
    [[ -z ${LUMIO_TREE_LOCKED:-} ]] || return 0
    local lock
    lock=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/.test.lock
    mkdir -p "$(dirname "$lock")"
    flock -n "$lock" true || echo "waiting for another run in this tree" >&2
    LUMIO_TREE_LOCKED=1 exec flock -o "$lock" bash "$@"
}
