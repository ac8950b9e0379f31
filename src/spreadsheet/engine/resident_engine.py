# Pelmora's resident spreadsheet engine: starts LibreOffice once, listening
# on a private pipe, and converts workbooks through its UNO API for as long
# as Pelmora keeps this helper's standard input open.
#
#   python3 resident_engine.py SOFFICE PROFILE_URL PIPE_NAME START_SECONDS
#
# Each request is one line of JSON on standard input,
#   {"in": "/path/book.xlsx", "out": "/path/book.pdf", "filter": "calc_pdf_Export"}
# and each answer one line on standard output: {"ok": true} or
# {"ok": false, "error": "..."}, with "gone": true when LibreOffice died. The first line written is {"ready": true}
# once LibreOffice answers (or {"ok": false, ...} and the helper ends).
# End of input closes LibreOffice and ends the helper; a LibreOffice that
# died ends the helper with status 3, so Pelmora sees the engine gone.
import json
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import DisposedException
from com.sun.star.uno import RuntimeException


def answer(**fields):
    sys.stdout.write(json.dumps(fields, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def properties(**values):
    result = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name = name
        p.Value = value
        result.append(p)
    return tuple(result)


def start_office(soffice, profile, pipe):
    return subprocess.Popen(
        [soffice, "-env:UserInstallation=" + profile, "--headless", "--invisible", "--norestore",
         "--nologo", "--nodefault", "--nolockcheck",
         "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def connect(office, pipe, seconds):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + seconds
    while True:
        try:
            context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        except NoConnectException:
            if office.poll() is not None:
                raise RuntimeError("LibreOffice ended while starting (status %d)" % office.returncode)
            if time.monotonic() > deadline:
                raise RuntimeError("LibreOffice did not answer within %d s" % seconds)
            time.sleep(0.05)


def convert(desktop, request):
    source = uno.systemPathToFileUrl(request["in"])
    target = uno.systemPathToFileUrl(request["out"])
    # Read-only: no lock file beside the workbook; no macros ever run.
    document = desktop.loadComponentFromURL(
        source, "_blank", 0, properties(Hidden=True, ReadOnly=True, MacroExecutionMode=0))
    if document is None:
        raise ValueError("the workbook could not be loaded")
    try:
        document.storeToURL(target, properties(FilterName=request["filter"], Overwrite=True))
    finally:
        document.close(True)


def main():
    soffice, profile, pipe, seconds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    office = start_office(soffice, profile, pipe)
    try:
        desktop = connect(office, pipe, seconds)
    except Exception as e:
        office.kill()
        answer(ok=False, error=str(e))
        return 2
    answer(ready=True)
    for line in sys.stdin:
        if not line.strip():
            continue
        try:
            convert(desktop, json.loads(line))
            answer(ok=True)
        except Exception as e:
            why = str(getattr(e, "Message", e)) or type(e).__name__
            if isinstance(e, (DisposedException, RuntimeException)) or office.poll() is not None:
                # The connection is gone: LibreOffice died under the request.
                answer(ok=False, gone=True, error=why)
                office.kill()
                return 3
            answer(ok=False, error=why)
    try:
        desktop.terminate()
    except Exception:
        pass
    try:
        office.wait(5)
    except subprocess.TimeoutExpired:
        office.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
