#!/usr/bin/python3
"""The web pages that `zovsrc html` writes of the page fixtures (tests/data/page), checked as
their readers' tools see them.

    page_test.py validity|browser ZOVSRC MAKE_PAGE_PICTURES DATA_DIR WORK_DIR

validity: Debian's tidy (errors only) and html5lib's strict parser accept every page.
browser:  headless chromium, driven through its WebDriver, reads the pages as a reader would.
"""

import os
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def expect_equal(actual, expected, what):
    if actual != expected:
        fail("%s: %r, expected %r" % (what, actual, expected))


def name_line(fixture, name):
    """The number of the line that holds the file name as written."""
    with open(fixture, "rb") as text:
        for number, line in enumerate(text.read().split(b"\n"), start=1):
            if line.strip() == name.encode("latin-1"):
                return number
    fail("no line %r in %s" % (name, fixture))


def make_pages(zovsrc, maker, data, work):
    """Copies the fixtures into WORK, makes their pictures and writes their pages."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for name in ("quest.95a", "hostile.95a"):
        shutil.copy(os.path.join(data, "page", name), work)
    subprocess.run([maker, work], check=True)
    quest = os.path.join(work, "quest.95a")
    hostile = os.path.join(work, "hostile.95a")
    expected_err = {
        quest: '%s:%d: picture "C:\\ZOV\\NOWHERE.GIF" not found\n'
        '%s:%d: picture "BROKEN.GIF" not shown: The specified file does not appear to be in '
        "GIF format.\n"
        % (quest, name_line(quest, "C:\\ZOV\\NOWHERE.GIF"), quest, name_line(quest, "BROKEN.GIF")),
        hostile: '%s:%d: picture "..\\..\\..\\..\\..\\etc\\passwd" not found\n'
        % (hostile, name_line(hostile, "..\\..\\..\\..\\..\\etc\\passwd")),
    }
    pages = {}
    for page, source, options in (
        ("quest", quest, []),
        ("quest-open", quest, ["--open-all"]),
        ("hostile", hostile, []),
        ("every-kind", os.path.join(data, "every_kind.95a"), []),
    ):
        path = os.path.join(work, page + ".html")
        run = subprocess.run([zovsrc, "html", source, "-o", path] + options,
                             capture_output=True)
        expect_equal(run.returncode, 1, "exit status of the page of " + page)
        if source in expected_err:
            expect_equal(run.stderr.decode("latin-1"), expected_err[source],
                         "missing pictures of " + page)
        pages[page] = path
    return pages


def check_validity(pages):
    import html5lib

    for page, path in pages.items():
        tidy = subprocess.run(["tidy", "-errors", "-quiet", path], capture_output=True, text=True)
        expect(tidy.returncode in (0, 1) and tidy.stdout == "" and tidy.stderr == "",
               "tidy finds errors in the page of %s:\n%s%s" % (page, tidy.stdout, tidy.stderr))
        with open(path, "rb") as text:
            try:
                html5lib.HTMLParser(strict=True).parse(text)
            except html5lib.html5parser.ParseError as error:
                fail("html5lib refuses the page of %s: %s" % (page, error))
    print("validity: %d pages pass tidy and html5lib" % len(pages))


# --- the browser ---------------------------------------------------------------------------

# The hint divisions of each question, in order: the first stands in the question itself, each
# further one in the details element of the one before.
HINT_CHAINS = """
return [...document.querySelectorAll('section.question, div.question')].map(q => {
    const hints = [];
    for (let at = q; at; ) {
        const kids = [...at.children];
        const hint = kids.find(e => e.matches('div.hint'));
        if (hint) hints.push(hint);
        at = kids.find(e => e.matches('details.hint'));
    }
    return {title: q.querySelector('h1,h2,h3,h4,h5,h6').textContent,
            shown: hints.map(h => h.checkVisibility())};
});
"""


def start_browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/lib/chromium/chromium"
    for argument in ("--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + profile, "--window-size=1000,800"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium will not start as root without it
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def open_page(driver, path):
    driver.get("file://" + path)
    driver.get_log("browser")  # what came before the page is not its doing


def check_console(driver, page):
    entries = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    expect(not entries, "the console of the page of %s: %r" % (page, entries))


def shown_counts(driver):
    return {chain["title"]: chain["shown"] for chain in driver.execute_script(HINT_CHAINS)}


def check_reveal(driver, path):
    """Only first hints at first; each click on the next summary shows exactly one more."""
    from selenium.webdriver.common.by import By

    open_page(driver, path)
    chains = shown_counts(driver)
    expect_equal(sorted(chains), sorted(["How do I open the door?", "Where is the lamp?",
                                         "Still lost?", "Who lives in the tower?"]), "questions")
    for title, shown in chains.items():
        expected = [True] + [False] * (len(shown) - 1)
        if title == "Still lost?":  # inside the lamp question's third hint, not yet revealed
            expected = [False] * len(shown)
        expect_equal(shown, expected, "hints shown at first of " + title)
    expect_equal(len(chains["How do I open the door?"]), 3, "hints of the door question")

    # What the reader sees of the door question, hint by hint, whatever the markup around it.
    door = ["Have you looked under the mat?", "Lift the mat.", "The key is under the mat."]

    def door_text_shown(revealed):
        text = driver.find_element(By.XPATH, "//h3[.='How do I open the door?']/..").text
        expect_equal([hint in text for hint in door], [i < revealed for i in range(3)],
                     "the door question's hints seen after %d" % revealed)

    door_text_shown(1)
    for title in ("How do I open the door?", "Where is the lamp?", "Still lost?"):
        total = len(shown_counts(driver)[title])
        for revealed in range(1, total):
            question = driver.find_element(By.XPATH, "//*[self::h1 or self::h2 or self::h3 or "
                                           "self::h4 or self::h5 or self::h6][.=%r]/.." % title)
            summaries = [s for s in question.find_elements(By.TAG_NAME, "summary")
                         if s.is_displayed() and s.find_element(By.XPATH, "..").get_attribute(
                             "open") is None]
            expect_equal(summaries[0].text, "Hint %d of %d" % (revealed + 1, total),
                         "next summary of " + title)
            summaries[0].click()
            expect_equal(shown_counts(driver)[title], [True] * (revealed + 1) +
                         [False] * (total - revealed - 1), "after click %d on %s" % (revealed, title))
            if title == "How do I open the door?":
                door_text_shown(revealed + 1)
    check_console(driver, "quest")


def target_in_view(driver, element_id):
    return driver.execute_script(
        "const e = document.getElementById(arguments[0]);"
        "if (!e || !e.checkVisibility()) return false;"
        "const r = e.getBoundingClientRect();"
        "return r.top >= 0 && r.top < innerHeight;", element_id)


def check_links(driver, path):
    """Every anchor leads to an element of the page; following links reaches their targets."""
    from selenium.webdriver.common.by import By

    open_page(driver, path)
    dangling = driver.execute_script(
        "return [...document.querySelectorAll('a[href], area[href]')]"
        ".map(a => a.getAttribute('href'))"
        ".filter(h => !h.startsWith('#') || !document.getElementById(h.slice(1)));")
    expect_equal(dangling, [], "anchors that lead nowhere")

    def follow(text, target_title):
        link = driver.find_element(By.LINK_TEXT, text)
        target = driver.find_element(By.XPATH, "//*[self::h2 or self::h3 or self::h4][.=%r]/.."
                                     % target_title) if target_title else None
        link.click()
        wanted = link.get_attribute("href").split("#")[1]
        expect_equal(driver.execute_script("return location.hash"), "#" + wanted, "hash after " + text)
        if target is not None:
            expect_equal(target.get_attribute("id"), wanted, "target of " + text)
        expect(target_in_view(driver, wanted), "the target of %r is not in view" % text)
        return wanted

    follow("How do I open the door?", "How do I open the door?")  # the table of contents
    follow("Back to the start", None)
    # A target inside a hint not yet revealed: the browser opens the hints around it.
    wanted = follow("Into the cellar map", None)
    expect(driver.execute_script("return document.getElementById(arguments[0]).querySelector('img')"
                                 ".alt", wanted) == "Map of the cellar", "the map link's target")
    driver.find_element(By.XPATH, "//summary[.='Hint 2 of 3']").is_displayed()
    follow("See the door", "How do I open the door?")
    check_console(driver, "quest")


def check_pictures(driver, path):
    """Pictures decode at their own size; the image map's areas lie where the outline says."""
    from selenium.webdriver.common.actions.action_builder import ActionBuilder

    open_page(driver, path)
    images = driver.execute_script(
        "return [...document.images].map(i => [i.alt, i.complete, i.naturalWidth, i.naturalHeight,"
        " i.getAttribute('width') | 0, i.getAttribute('height') | 0])")
    expect_equal(images, [["Map of the cellar", True, 48, 32, 48, 32],
                          ["The castle", True, 320, 200, 320, 200],
                          ["Flag", True, 16, 24, 16, 24],  # drawn on the castle
                          ["Flag", True, 16, 24, 16, 24]], "pictures")
    expect("Picture not shown: C:\\ZOV\\NOWHERE.GIF" in driver.find_element("tag name", "body").text,
           "the missing picture is not named in place")
    overlay = driver.execute_script(
        "const c = document.images[1].getBoundingClientRect(), o = document.images[2]"
        ".getBoundingClientRect(); return [o.left - c.left, o.top - c.top];")
    expect_equal(overlay, [12, 30], "the overlay's place on the castle")

    spots = {"Flag": (5, 5, 25, 40), "Tower": (200, 10, 260, 120),
             "Who lives in the tower?": (40, 60, 120, 150)}
    areas = driver.execute_script(
        "return [...document.querySelectorAll('area')].map(a => [a.alt, a.coords,"
        " document.getElementById(a.hash.slice(1)).querySelector('h3').textContent])")
    expect_equal(areas, [[name, ",".join(map(str, spot)), name] for name, spot in spots.items()],
                 "areas of the image map")
    castle = driver.execute_script(
        "const i = document.images[1]; i.scrollIntoView(); const r = i.getBoundingClientRect();"
        "return [r.left, r.top];")
    for name, (left, top, right, bottom) in spots.items():
        for x, y, inside in ((left + 1, top + 1, True), ((left + right) // 2, (top + bottom) // 2, True),
                             (right - 1, bottom - 1, True), (left - 2, top - 2, False),
                             (right + 2, bottom + 2, False)):
            hit = driver.execute_script(
                "const e = document.elementFromPoint(arguments[0], arguments[1]);"
                "return e && e.tagName == 'AREA' ? e.alt : null;", castle[0] + x, castle[1] + y)
            if inside:
                expect_equal(hit, name, "what lies at (%d, %d) of the castle" % (x, y))
            else:
                expect(hit != name, "%s reaches (%d, %d) of the castle" % (name, x, y))
    # A click on the tower goes to the tower's entry.
    action = ActionBuilder(driver)
    action.pointer_action.move_to_location(int(castle[0]) + 230, int(castle[1]) + 60).click()
    action.perform()
    tower = driver.execute_script("return document.querySelector('area[alt=Tower]').hash")
    expect_equal(driver.execute_script("return location.hash"), tower, "hash after the tower's click")
    check_console(driver, "quest --open-all")


def check_open_all(driver, path):
    open_page(driver, path)
    for title, shown in shown_counts(driver).items():
        expect(all(shown), "a hint of %s is closed in the review copy" % title)


def fixture_titles(path):
    with open(path, "rb") as text:
        for line in text.read().decode("cp1252", "replace").split("\n"):
            content = line.strip()
            if content.startswith(">> "):
                content = content[3:]
            if content.startswith("[") and not content.startswith("[INFO]"):
                title = content.split("] ", 1)[1]
                if title.endswith(")]") and " [(" in title:
                    title = title[:title.rindex(" [(")]
                yield title


def check_hostile(driver, path, fixture):
    """Titles and texts full of markup show as typed, and nothing in them runs."""
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.by import By

    open_page(driver, path)
    body = driver.find_element(By.TAG_NAME, "body")
    # The pointer over the hot spot (1, 1)-(10, 10), whose child's text is an attribute trap.
    picture = driver.execute_script(
        "const i = document.querySelector('img[usemap]'); i.scrollIntoView();"
        "const r = i.getBoundingClientRect(); return [r.left, r.top];")
    action = ActionBuilder(driver)
    action.pointer_action.move_to_location(int(picture[0]) + 5, int(picture[1]) + 5).click()
    action.perform()
    for summary in driver.find_elements(By.TAG_NAME, "summary"):
        summary.click()  # in document order: each is shown by the click before
    state = driver.execute_script(
        "return {pwned: typeof window.pwned, scripts: document.scripts.length,"
        " title: document.title,"
        " handlers: [...document.querySelectorAll('*')].flatMap(e => [...e.attributes])"
        "     .map(a => a.name).filter(n => n.startsWith('on')),"
        " sources: [...document.images].map(i => i.getAttribute('src').slice(0, 22)),"
        " hrefs: [...document.querySelectorAll('[href]')].map(e => e.getAttribute('href'))"
        "     .filter(h => !h.startsWith('#'))}")
    expect_equal(state["pwned"], "undefined", "what the hostile page ran")
    expect_equal(state["scripts"], 0, "scripts in the hostile page")
    expect_equal(state["handlers"], [], "event handlers in the hostile page")
    expect_equal(state["hrefs"], [], "links out of the hostile page")
    expect_equal(state["sources"], ["data:image/gif;base64,", "data:image/png;base64,"],
                 "pictures of the hostile page")
    try:
        driver.switch_to.alert
        fail("the hostile page raised an alert")
    except NoAlertPresentException:
        pass
    titles = list(fixture_titles(fixture))
    expect_equal(state["title"], titles[0], "the hostile page's title")
    text = body.text
    for title in titles[1:]:
        expect(title.replace("  ", " ").strip() in text, "title %r not shown as typed" % title)
    for typed in ('<script>window.pwned="comment"</script>',
                  '</p></section><script>window.pwned="close"</script> &amp; is not &',
                  '</div></details><script>window.pwned="hint"</script>',
                  "<!-- not a comment --> <![CDATA[ x ]]> --!>",
                  '</pre><script>window.pwned="pre"</script>',
                  '<script>window.pwned="author"</script>', "Q & A \"Co\" 'Ltd'",
                  "Windows quotes \u201cso\u201d, a control \ufffd character, \u00e9t\u00e9",
                  'Picture not shown: ..\\..\\..\\..\\..\\etc\\passwd'):
        expect(typed in text, "text %r not shown as typed" % typed)
    check_console(driver, "hostile")


def check_browser(pages, fixtures, work):
    profile = tempfile.mkdtemp(prefix="profile-", dir=work)
    driver = start_browser(profile)
    try:
        check_reveal(driver, pages["quest"])
        check_links(driver, pages["quest"])
        check_pictures(driver, pages["quest-open"])
        check_open_all(driver, pages["quest-open"])
        check_hostile(driver, pages["hostile"], fixtures["hostile"])
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    print("browser: reveal, links, pictures, image map, review copy and hostile page pass")


def main():
    if len(sys.argv) != 6 or sys.argv[1] not in ("validity", "browser"):
        print(__doc__)
        return 2
    check, zovsrc, maker, data, work = sys.argv[1:]
    pages = make_pages(zovsrc, maker, data, os.path.abspath(work))
    if check == "validity":
        check_validity(pages)
    else:
        check_browser(pages, {"hostile": os.path.join(work, "hostile.95a")}, os.path.abspath(work))
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
