"""SVG to PNG."""

import subprocess


def render(document, width, height, output):
    size = ["--width", str(max(1, round(width))), "--height", str(max(1, round(height)))]
    done = subprocess.run(["rsvg-convert", *size, "--output", output], input=document.encode(), capture_output=True)
    if done.returncode:
        raise RuntimeError(done.stderr.decode().strip())
