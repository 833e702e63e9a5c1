#!/usr/bin/env bash
# CI: the README's quick start on a new machine. Makes a minimal Debian root (apt, git and make only) from this
# machine's apt sources, clones this commit into it at this tree's path and runs the commands given (the
# README's two, `make run` and `make test`, by default) there, so that a step missing from the install scripts
# fails. The root's build folder then becomes this tree's (the same path and the same packages), for the CI
# steps that follow.
# Usage: tools/ci/fresh-root.sh ['COMMAND' ...]   each COMMAND one line run in the clone, e.g. 'make test'
# Env: POMELIX_APT_CACHE (downloaded packages kept between runs, mounted into the root; default
# ~/.cache/pomelix-apt), FRESH_ROOT_MINUTES (the time bound, default 45), JOBS.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
commands=("$@")
[ ${#commands[@]} -gt 0 ] || commands=("make run" "make test")
tools/apt-ensure.sh mmdebstrap
[ -e build ] && { echo "fresh-root: $repo/build exists; this step makes it" >&2; exit 1; }

cache=${POMELIX_APT_CACHE:-$HOME/.cache/pomelix-apt}
mkdir -p "$cache"
work=$(mktemp -d /var/tmp/pomelix-root.XXXXXX)
root=$work/root
cleanup() {
  # Whatever is still mounted inside the root goes first, so that removing it cannot reach the host's files.
  findmnt -rn -o TARGET | grep -F "$root/" | sort -r | xargs -r -n1 umount -l || true
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

git bundle create -q "$work/repo.bundle" HEAD
testdata=$(cd .. && pwd)/shared/testdata
cat > "$work/quick-start.sh" <<EOF
#!/bin/bash
# Runs inside the root: a clone, then the commands given, each timed.
set -u
git clone -q /tmp/repo.bundle "$repo" && cd "$repo" || exit 1
status=0
step() {
  local start=\$(date +%s) rc=0
  echo "fresh-root: \$*"
  "\$@" || rc=\$?
  echo "fresh-root: \$* exited \$rc after \$(( \$(date +%s) - start )) s"
  [ \$rc -eq 0 ] || status=1
}
$(for command in "${commands[@]}"; do echo "step $command"; done)
exit \$status
EOF

sources() { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null || true; }
# The same sample files as beside this tree, so that CMAKE_ARGS=-DPOMELIX_REQUIRE_TESTDATA=ON holds inside too.
copy_testdata=()
[ -d "$testdata" ] && copy_testdata=(--customize-hook="mkdir -p \"\$1$(dirname "$testdata")\" && cp -a '$testdata' \"\$1$testdata\"")

start=$(date +%s)
rc=0
# timeout signals its whole process group (no --foreground): the builds and tests running inside the root
# end with mmdebstrap instead of outliving the bound.
sources | timeout -k 60 "$(( ${FRESH_ROOT_MINUTES:-45} * 60 ))" \
  mmdebstrap --variant=apt --include=git,make --skip=essential/unlink --skip=download/empty \
    --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\" && mount --bind '$cache' \"\$1/var/cache/apt/archives\"" \
    --customize-hook="copy-in '$work/repo.bundle' '$work/quick-start.sh' /tmp" \
    "${copy_testdata[@]}" \
    --customize-hook="chroot \"\$1\" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 ${JOBS:+JOBS=$JOBS} bash /tmp/quick-start.sh" \
    --customize-hook="umount \"\$1/var/cache/apt/archives\"" \
    --customize-hook="mv \"\$1$repo/build\" '$repo/build'" \
    bookworm "$root" - || rc=$?
echo "fresh-root: exit $rc after $(( $(date +%s) - start )) s in all"
exit $rc
