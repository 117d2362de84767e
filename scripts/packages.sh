# Sourced by play, test and bench: makes sure the machine has what the game is built with.

# What a Debian 12 machine needs to build the game, bake its pictures and sounds, and test it.
KIV_PACKAGES=(
    cmake ninja-build g++ python3 pkg-config
    libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl1-mesa-dri
    libfmt-dev libutfcpp-dev libsimpleini-dev
    librsvg2-bin pngquant sox flite festival festvox-us-slt-hts fontconfig fonts-roboto-unhinted
    libgtest-dev libgmock-dev nlohmann-json3-dev clang-format
)
# Only the tests need these: an innings is played in the real window under a virtual display, with
# xdotool's clicks and typing, and ImageMagick's import takes the screenshots that it reads.
KIV_TEST_PACKAGES=(xvfb xdotool imagemagick)
# Only scripts/hear needs these: the speech recogniser that measures how well the commentary is understood.
KIV_HEAR_PACKAGES=(pocketsphinx pocketsphinx-en-us)

kiv_missing_packages()
{
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
    done
}

# Installs whatever is missing on Debian; elsewhere names what is needed and stops.
kiv_install_packages()
{
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This machine is not Debian. Install the equivalents of: $*" >&2
        command -v cmake >/dev/null && command -v ninja >/dev/null || exit 1
        return 0
    fi
    local missing
    missing=$(kiv_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing what the game needs:" $missing
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing >/dev/null
}
