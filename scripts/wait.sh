# Waiting on processes and states, shared by the scripts and the end-to-end scenarios; bash only.

# wait_for SECONDS COMMAND...: polls the command every 0.1 s until it succeeds; 1 if time runs out.
wait_for() {
    local seconds=$1; shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# running PID: the process exists and is not a zombie; ended PID: the opposite.
running() { [[ -e /proc/$1 ]] && [[ $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) != Z ]]; }
ended() { ! running "$1"; }
