"""Builds the extension module with the project's CMake build and packs it as one abi3 wheel."""

import importlib.util
import os
import platform
import shutil
import subprocess
import sys
import sysconfig
from pathlib import Path
from typing import NamedTuple

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).parent.resolve()
# The module is installed as the initialiser of a package directory, morvane/__init__.abi3.so,
# so that its type stubs can ship beside it as a typed package (a lone module cannot be typed).
STUB_FILES = {"__init__.pyi": ROOT / "tarsk-py" / "morvane.pyi", "py.typed": ROOT / "tarsk-py" / "py.typed"}
# The commands that compile the module or pack a wheel (pip runs dist_info, bdist_wheel or
# editable_wheel); egg_info, sdist and the like need none of the build tools.
BUILD_COMMANDS = {"build", "build_ext", "bdist", "bdist_wheel", "bdist_egg", "dist_info", "editable_wheel",
                  "install", "develop"}
DEBIAN_PYTHON = "/usr/bin/python3"
DEBIAN_PACKAGES = "python3-setuptools python3-wheel python3-dev python3-venv cmake"


def importable(name):
    try:
        return importlib.util.find_spec(name) is not None
    except ImportError:  # the parent package is missing
        return False


class Missing(NamedTuple):
    name: str
    why: str
    package: str  # the Debian package that has it
    modules: tuple = ()  # what a virtual environment's base interpreter may have instead


# setuptools before 70.1 gets bdist_wheel, which pip calls for every install, from `wheel`.
WHEEL_MODULES = ("setuptools.command.bdist_wheel", "wheel.bdist_wheel")
# Exits 0 when the interpreter that runs it imports one of the modules named in argv.
IMPORTS_ANY = """
import importlib, sys
for name in sys.argv[1:]:
    try:
        importlib.import_module(name)
        sys.exit(0)
    except ImportError:
        pass
sys.exit(1)
"""


def missing_build_tools(which=shutil.which, include=None):
    """What this interpreter lacks to build the module."""
    missing = []
    if not any(importable(name) for name in WHEEL_MODULES):
        missing.append(Missing("the `wheel` package", "setuptools' bdist_wheel command, which pip calls",
                               "python3-wheel", WHEEL_MODULES))
    include = include or sysconfig.get_path("include")
    if not Path(include, "Python.h").is_file():
        missing.append(Missing("this interpreter's development headers", f"{include}/Python.h", "python3-dev"))
    if which("cmake") is None:
        missing.append(Missing("cmake", "", "cmake"))
    return missing


def in_virtual_environment():
    return sys.prefix != sys.base_prefix


def base_interpreter():
    return str(Path(sys.base_prefix, "bin", f"python{sys.version_info[0]}.{sys.version_info[1]}"))


def base_has_any(modules):
    """Whether this virtual environment's base interpreter, with its own site-packages, imports one
    of modules: then the environment lacks them only because it does not see that site-packages."""
    if not modules or not in_virtual_environment():
        return False
    try:
        probe = subprocess.run([base_interpreter(), "-I", "-c", IMPORTS_ANY, *modules],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    except OSError:
        return False
    return probe.returncode == 0


def describe_interpreter():
    text = f"{sys.executable} (Python {platform.python_version()}"
    if in_virtual_environment():
        text += f", a virtual environment of {sys.base_prefix}"
    return text + ")"


def missing_tools_message(missing, is_debian_python, hidden=(), as_root=False):
    """hidden: the missing ones that this virtual environment's base interpreter has."""
    sudo = "" if as_root else "sudo "
    lines = ["morvane cannot be built here: something the build needs is missing.",
             f"  interpreter: {describe_interpreter()}"]
    lines += [f"  missing: {m.name}" + (f" ({m.why})" if m.why else "") for m in missing]
    if hidden:
        lines += [f"{base_interpreter()} has {' and '.join(m.name for m in hidden)}, but this virtual environment "
                  "was made without",
                  "--system-site-packages and does not see the system's packages; make it again so that it does:",
                  f"  {base_interpreter()} -m venv --system-site-packages {sys.prefix}"]
    packages = " ".join(m.package for m in missing if m not in hidden)
    if packages and is_debian_python:
        lines += ["Install the missing Debian packages (scripts/install-deps installs everything the build needs):",
                  f"  {sudo}apt-get install {packages}"]
    elif packages:
        lines += [f"The build is made for Debian's own interpreter, {DEBIAN_PYTHON}, and its packages",
                  "(scripts/install-deps installs them); build from a virtual environment of that one:",
                  f"  {sudo}apt-get install {DEBIAN_PACKAGES}",
                  f"  {DEBIAN_PYTHON} -m venv --clear --system-site-packages .venv",
                  "  .venv/bin/python -m pip install --no-build-isolation ."]
    if hidden and (is_debian_python or not packages):
        lines += [f"  {sys.prefix}/bin/python -m pip install --no-build-isolation ."]
    return "\n".join(lines)


def check_build_tools():
    """Stops before setuptools does, with what is missing and how to get it."""
    if not BUILD_COMMANDS.intersection(sys.argv[1:]):
        return
    missing = missing_build_tools()
    if missing:
        hidden = [m for m in missing if base_has_any(m.modules)]
        sys.exit(missing_tools_message(missing, is_debian_python=sys.base_prefix == "/usr", hidden=hidden,
                                       as_root=os.geteuid() == 0))


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[], py_limited_api=True)


def run_cmake(step, args):
    try:
        subprocess.check_call(["cmake", *args])
    except subprocess.CalledProcessError as failure:
        sys.exit(f"morvane: cmake {step} failed (exit status {failure.returncode}; its output is above).\n"
                 "The build needs a C++20 compiler, pkg-config, libpcre2-dev and libicu-dev besides "
                 f"{DEBIAN_PACKAGES}; scripts/install-deps installs them all.")


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        run_cmake("configure", [
            "-S", str(ROOT), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release", "-DMORVANE_TESTS=OFF", "-DMORVANE_BENCH=OFF",
            f"-DPython3_EXECUTABLE={sys.executable}",
        ])
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        run_cmake("build", ["--build", str(build), "--target", "morvane", "-j", jobs])
        dest = Path(self.get_ext_fullpath(ext.name))
        dest.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(build / "python" / "morvane.abi3.so", dest)
        # The wheel's copy only: what a debugger or profiler wants stays in the builds for tests and benchmarks.
        subprocess.check_call(["strip", "--strip-unneeded", str(dest)])
        for name, stub in STUB_FILES.items():
            shutil.copyfile(stub, dest.parent / name)


if __name__ == "__main__":
    check_build_tools()
    setup(
        ext_modules=[CMakeExtension("morvane.__init__")],
        cmdclass={"build_ext": CMakeBuild},
        options={"bdist_wheel": {"py_limited_api": "cp311"}, "build": {"build_base": "build-wheel"}},
        packages=[],
        py_modules=[],
        zip_safe=False,
    )
