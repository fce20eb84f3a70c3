#!/usr/bin/env bash
# Usage: fetch_source.sh PACKAGE FOLDER
# Unpacks a Debian source package from the mirrors that this machine uses. It needs no rights and
# changes none of apt's settings; apt checks the download against Debian's signed index.
set -euo pipefail

package=$1
folder=$2
scratch=$folder.partial
rm -rf "$scratch"
mkdir -p "$scratch"/{lists/partial,cache,sources}
cd "$scratch"

# shellcheck source=/dev/null
release=$(source /etc/os-release && echo "$VERSION_CODENAME")
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
# shellcheck disable=SC2016 # These are apt's variables.
apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 'Component: main' |
    grep -E " $release(-security)?\$" | sort -u |
    sed "s|.*|deb-src [signed-by=$keyring] & main|" >sources/debian.list

private_apt() {
    apt-get -qq -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$PWD/sources" \
        -o Dir::State::lists="$PWD/lists" -o Dir::Cache="$PWD/cache" \
        -o APT::Sandbox::User="$(id -un)" -o Acquire::Retries=3 "$@"
}
# A mirror that isn't Debian's may fail here; what counts is that one of them has the package.
private_apt update || true
private_apt source --download-only "$package"
dpkg-source --no-check -q --extract ./*.dsc unpacked

mv unpacked "$folder"
rm -rf "$scratch"
